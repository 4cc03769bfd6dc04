#!/usr/bin/env python3
"""Reads an iCalendar file with Python's icalendar package and prints one JSON
object per event: the second parser the calendar export is checked against."""
import json
import sys

import icalendar

with open(sys.argv[1], 'rb') as f:
    calendar = icalendar.Calendar.from_ical(f.read())
for event in calendar.walk('VEVENT'):
    start = event.decoded('DTSTART')
    print(json.dumps({
        'uid': str(event['UID']),
        'summary': str(event['SUMMARY']),
        'description': str(event['DESCRIPTION']),
        'start': start.isoformat(),
        'seconds': int(event.decoded('DURATION').total_seconds()),
    }, ensure_ascii=False))
