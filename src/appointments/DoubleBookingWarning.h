#pragma once

class TfrmArchivio_Scadenze;

// The appointment card's warning about a double booking, asked on "Salva"
// after the required fields are checked and before the archive is written.
namespace DoubleBookingWarning {
// True when the card's appointment clashes with no other of its beautician, or
// the user chose to save it anyway. On No the card stays as it is, with the
// focus on the hours. When the archive cannot be read nothing is asked: the
// save itself reports the failure.
bool allowsSave(TfrmArchivio_Scadenze& card);
} // namespace DoubleBookingWarning
