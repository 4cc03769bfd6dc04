/*
 * Runs the generic archive search over the appointment fields, writing each match as an
 * appointment line.
 */
#include "appointments/AppointmentSearch.h"

#include "appointments/AppointmentLine.h"
#include "reports/ArchiveSearch.h"

LoadedLines AppointmentSearch::run(const SearchCriteria& criteria)
{
    return ArchiveSearch::run<TSchedaAppuntamento>(criteria, Fields, AppointmentLine::append);
}
