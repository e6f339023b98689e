# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's version and dates, said once: the build's project version, the header
# taluv_version.h (the About window, --version, the help), the metainfo, the manual page and the
# package's changelog all take them from here.
set(TALUV_VERSION_NUMBER 1.0)
# The year the About window shows beside the version.
set(TALUV_YEAR 2016)
# The release date of this version, as ISO 8601.
set(TALUV_RELEASE_DATE 2016-09-01)

# The same date as a Debian changelog writes it: "Thu, 01 Sep 2016 12:00:00 +0000" (the weekday
# by Zeller's congruence).
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" date_ok
       "${TALUV_RELEASE_DATE}")
if(NOT date_ok)
    message(FATAL_ERROR "TALUV_RELEASE_DATE is not YYYY-MM-DD: ${TALUV_RELEASE_DATE}")
endif()
set(release_year ${CMAKE_MATCH_1})
math(EXPR release_month "1${CMAKE_MATCH_2} - 100")
math(EXPR release_day "1${CMAKE_MATCH_3} - 100")
set(zeller_month ${release_month})
set(zeller_year ${release_year})
if(release_month LESS 3)
    math(EXPR zeller_month "${release_month} + 12")
    math(EXPR zeller_year "${release_year} - 1")
endif()
math(EXPR weekday "(${release_day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} % 100 + (${zeller_year} % 100) / 4 + (${zeller_year} / 100) / 4 + 5 * (${zeller_year} / 100)) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
list(GET weekdays ${weekday} weekday_name)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR month_index "${release_month} - 1")
list(GET months ${month_index} month_name)
set(TALUV_RELEASE_DATE_RFC2822
    "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${release_year} 12:00:00 +0000")
