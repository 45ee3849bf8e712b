/*
 * Answers calendar questions: date and time arithmetic, Japanese holidays, era names, and sunrise
 * and sunset. Dates turn into day numbers through GetDayNoOf, and weekdays, comparisons, holiday
 * spans and eras rest on those numbers. RefreshHoliday works out a range of years into a table,
 * and the lookups of THoliday answer from it, so that call comes first. Holidays and eras are
 * loaded on first use and kept in file-level variables, as is the last sun result, until
 * SetCalendarDataPath drops them.
 */
#include "base/Unit_DateTime.h"

#include <algorithm>
#include <cmath>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_DateTime.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

RDate TodayDate;
int32_t TodayWeekday = 0;
int32_t TodayDayNo = 0;

namespace {

// ---------------------------------------------------------------------------------------------
// Holiday rules

enum THolidayRuleKind : int32_t {
    hrFixed,             // the month and day
    hrSpringEquinox,     // the spring equinox day of March
    hrAutumnEquinox,     // the autumn equinox day of September
    hrJanuaryMonday2,    // second Monday of January
    hrOctoberMonday2,    // second Monday of October
    hrJulyMonday3,       // third Monday of July
    hrSeptemberMonday3,  // third Monday of September
};

// One row of the holiday list: a day, or a way to find it, and the span in which it counts. The
// span is compared by full date, so a row valid from 1948-07-20 marks 1 January from 1949 on.
struct RHolidayRule {
    const char16_t* Name;
    int32_t Month;
    int32_t Day;
    int32_t FromYear, FromMonth, FromDay;  // valid from (inclusive)
    int32_t ToYear, ToMonth, ToDay;        // valid to (inclusive)
    THolidayRuleKind Kind;
    // The Olympic years 2020 and 2021 moved 海の日, スポーツの日 and 山の日 by special law;
    // the usual rule is skipped in those years and the moved days are rules of their own.
    bool SkipOlympicYears;
};

// Table slots hold these numbers, a rule number from FirstRuleNo up, a negative number for a line
// of the user's file, or 0 for an ordinary day. HolidayBetween must stay above HolidaySubstitute
// and below the rule numbers, because the test for days between holidays relies on that order.
inline constexpr int32_t HolidaySubstitute = 1;  // 振替休日
inline constexpr int32_t HolidayBetween = 2;     // 国民の休日
inline constexpr int32_t FirstRuleNo = 3;

// Rule numbers are the index + 1 (rows 0 and 1 name the computed days). Where two rules fall on
// one day the lower number wins: rules are applied from the highest number down.
const RHolidayRule kRules[] = {
    {u"振替休日", 0, 0, 0, 0, 0, 0, 0, 0, hrFixed, false},
    {u"国民の休日", 0, 0, 0, 0, 0, 0, 0, 0, hrFixed, false},
    {u"四方拝", 1, 1, 1878, 6, 1, 1948, 7, 19, hrFixed, false},
    {u"元始祭", 1, 3, 1873, 10, 14, 1948, 7, 19, hrFixed, false},
    {u"新年宴会", 1, 5, 1873, 10, 14, 1948, 7, 19, hrFixed, false},
    {u"神武天皇祭", 1, 29, 1873, 1, 29, 1873, 10, 13, hrFixed, false},
    {u"孝明天皇祭", 1, 30, 1873, 10, 14, 1912, 7, 29, hrFixed, false},
    {u"紀元節", 2, 11, 1873, 10, 14, 1948, 7, 19, hrFixed, false},
    {u"春季皇霊祭", 3, 0, 1878, 6, 1, 1948, 7, 19, hrSpringEquinox, false},
    {u"神武天皇祭", 4, 3, 1873, 10, 14, 1948, 7, 19, hrFixed, false},
    {u"天長節", 4, 29, 1927, 4, 29, 1948, 7, 18, hrFixed, false},
    {u"天皇誕生日", 4, 29, 1948, 7, 19, 1989, 2, 16, hrFixed, false},
    {u"明治天皇祭", 7, 30, 1912, 7, 30, 1926, 12, 24, hrFixed, false},
    {u"天長節", 8, 31, 1912, 7, 30, 1913, 10, 30, hrFixed, false},
    {u"神嘗祭", 9, 17, 1873, 10, 14, 1879, 7, 4, hrFixed, false},
    {u"秋期皇霊祭", 9, 0, 1878, 6, 1, 1948, 7, 19, hrAutumnEquinox, false},
    {u"神嘗祭", 10, 17, 1879, 7, 5, 1948, 7, 19, hrFixed, false},
    {u"天長節", 10, 31, 1913, 10, 31, 1927, 4, 28, hrFixed, false},
    {u"新嘗祭", 11, 23, 1873, 10, 14, 1948, 7, 19, hrFixed, false},
    {u"天長節", 11, 3, 1873, 1, 4, 1912, 7, 29, hrFixed, false},
    {u"明治節", 11, 3, 1927, 10, 1, 1948, 7, 19, hrFixed, false},
    {u"大正天皇祭", 12, 25, 1926, 12, 25, 1948, 7, 19, hrFixed, false},
    {u"元日", 1, 1, 1948, 7, 20, 9999, 12, 31, hrFixed, false},
    {u"成人の日", 1, 15, 1948, 7, 20, 1999, 12, 31, hrFixed, false},
    {u"成人の日", 1, 0, 2000, 1, 1, 9999, 12, 31, hrJanuaryMonday2, false},
    {u"建国記念の日", 2, 11, 1966, 12, 9, 9999, 12, 31, hrFixed, false},
    {u"春分の日", 3, 0, 1948, 7, 20, 9999, 12, 31, hrSpringEquinox, false},
    {u"みどりの日", 4, 29, 1989, 2, 17, 2006, 12, 31, hrFixed, false},
    {u"昭和の日", 4, 29, 2007, 1, 1, 9999, 12, 31, hrFixed, false},
    {u"天皇の即位の日", 5, 1, 2019, 1, 1, 2019, 12, 31, hrFixed, false},
    {u"憲法記念日", 5, 3, 1948, 7, 20, 9999, 12, 31, hrFixed, false},
    {u"みどりの日", 5, 4, 2007, 1, 1, 9999, 12, 31, hrFixed, false},
    {u"こどもの日", 5, 5, 1948, 7, 20, 9999, 12, 31, hrFixed, false},
    {u"海の日", 7, 20, 1996, 7, 20, 2002, 12, 31, hrFixed, false},
    {u"海の日", 7, 0, 2003, 1, 1, 9999, 12, 31, hrJulyMonday3, true},
    {u"山の日", 8, 11, 2016, 1, 1, 9999, 12, 31, hrFixed, true},
    {u"敬老の日", 9, 15, 1966, 6, 25, 2002, 12, 31, hrFixed, false},
    {u"敬老の日", 9, 0, 2003, 1, 1, 9999, 12, 31, hrSeptemberMonday3, false},
    {u"秋分の日", 9, 0, 1948, 7, 20, 9999, 12, 31, hrAutumnEquinox, false},
    {u"体育の日", 10, 10, 1966, 6, 25, 1999, 12, 31, hrFixed, false},
    {u"体育の日", 10, 0, 2000, 1, 1, 2019, 12, 31, hrOctoberMonday2, false},
    {u"スポーツの日", 10, 0, 2020, 1, 1, 9999, 12, 31, hrOctoberMonday2, true},
    {u"即位礼正殿の儀", 10, 22, 2019, 1, 1, 2019, 12, 31, hrFixed, false},
    {u"文化の日", 11, 3, 1948, 7, 20, 9999, 12, 31, hrFixed, false},
    {u"勤労感謝の日", 11, 23, 1948, 7, 20, 9999, 12, 31, hrFixed, false},
    // The emperor's birthday of the Heisei era; 2019 had none (he stepped down on 04-30).
    {u"天皇誕生日", 12, 23, 1989, 1, 1, 2018, 12, 31, hrFixed, false},
    {u"天皇誕生日", 2, 23, 2020, 1, 1, 9999, 12, 31, hrFixed, false},
    {u"結婚の儀", 4, 10, 1959, 4, 10, 1959, 4, 10, hrFixed, false},
    {u"大喪の礼", 2, 24, 1989, 2, 24, 1989, 2, 24, hrFixed, false},
    {u"即位礼正殿の儀", 11, 12, 1990, 11, 12, 1990, 11, 12, hrFixed, false},
    {u"結婚の儀", 6, 9, 1993, 6, 9, 1993, 6, 9, hrFixed, false},
    // The Olympic moves.
    {u"海の日", 7, 23, 2020, 7, 23, 2020, 7, 23, hrFixed, false},
    {u"スポーツの日", 7, 24, 2020, 7, 24, 2020, 7, 24, hrFixed, false},
    {u"山の日", 8, 10, 2020, 8, 10, 2020, 8, 10, hrFixed, false},
    {u"海の日", 7, 22, 2021, 7, 22, 2021, 7, 22, hrFixed, false},
    {u"スポーツの日", 7, 23, 2021, 7, 23, 2021, 7, 23, hrFixed, false},
    {u"山の日", 8, 8, 2021, 8, 8, 2021, 8, 8, hrFixed, false},
};
inline constexpr int32_t RuleCount = static_cast<int32_t>(std::size(kRules));

// Equinox days by year range and by the year's remainder of division by 4.
struct REquinoxRow {
    int32_t FirstYear, LastYear;
    int32_t Day[4];
};
const REquinoxRow kSpringEquinox[] = {
    {1900, 1923, {21, 21, 21, 22}}, {1924, 1959, {21, 21, 21, 21}}, {1960, 1991, {20, 21, 21, 21}},
    {1992, 2023, {20, 20, 21, 21}}, {2024, 2055, {20, 20, 20, 21}}, {2056, 2091, {20, 20, 20, 20}},
    {2092, 2099, {19, 20, 20, 20}}, {2100, 2123, {20, 21, 21, 21}}, {2124, 2155, {20, 20, 21, 21}},
    {2156, 2187, {20, 20, 20, 21}}, {2188, 2199, {20, 20, 20, 20}}, {2200, 2223, {21, 21, 21, 21}},
    {2224, 2255, {20, 21, 21, 21}}, {2256, 2287, {20, 20, 21, 21}}, {2288, 2299, {20, 20, 20, 21}},
};
const REquinoxRow kAutumnEquinox[] = {
    {1900, 1919, {23, 24, 24, 24}}, {1920, 1947, {23, 23, 24, 24}}, {1948, 1979, {23, 23, 23, 24}},
    {1980, 2011, {23, 23, 23, 23}}, {2012, 2043, {22, 23, 23, 23}}, {2044, 2075, {22, 22, 23, 23}},
    {2076, 2099, {22, 22, 22, 23}}, {2100, 2103, {23, 23, 23, 24}}, {2104, 2139, {23, 23, 23, 23}},
    {2140, 2167, {22, 23, 23, 23}}, {2168, 2199, {22, 22, 23, 23}}, {2200, 2227, {23, 23, 23, 24}},
    {2228, 2263, {23, 23, 23, 23}}, {2264, 2291, {22, 23, 23, 23}}, {2292, 2299, {22, 22, 23, 23}},
};

// 0 for a year outside the table.
template <size_t N>
int32_t EquinoxDay(const REquinoxRow (&table)[N], int32_t year) {
    for (const REquinoxRow& row : table)
        if (year >= row.FirstYear && year <= row.LastYear) return row.Day[year % 4];
    return 0;
}

// The day of month of a rule in a year; 0 when the rule gives no day that year.
int32_t RuleDay(const RHolidayRule& rule, int32_t year) {
    switch (rule.Kind) {
        case hrFixed: return rule.Day;
        case hrSpringEquinox: return EquinoxDay(kSpringEquinox, year);
        case hrAutumnEquinox: return EquinoxDay(kAutumnEquinox, year);
        case hrJanuaryMonday2:
        // Weekday 1 is Monday and the month comes from the row, so one call serves both kinds. For
        // January 2024, which began on a Monday, the answer is 8.
        case hrOctoberMonday2: return GetNthWeekdayDay(year, rule.Month, 2, 1);
        case hrJulyMonday3:
        case hrSeptemberMonday3: return GetNthWeekdayDay(year, rule.Month, 3, 1);
    }
    return 0;
}

// Day number of 1973-04-12, from which a Sunday holiday brings a substitute holiday.
inline constexpr int32_t SubstituteStartDayNo = 41784;

// Each month gets 31 places, so 23 February is at 31 + 22 = 53 and short months leave places
// unused. Month and day must already be in range, since nothing is checked here.
int32_t TableIndex(int32_t month, int32_t day) { return (month - 1) * 31 + (day - 1); }

// ---------------------------------------------------------------------------------------------
// Files

String CalendarDataPath;  // empty: the program's data folder
std::unique_ptr<THoliday> SharedHoliday;
AGengoInfos GengoInfos;
// Kept apart from the list, because an empty era file leaves a loaded but empty list.
bool GengoInfosLoaded = false;

// The folder of the user's calendar files, ending in "/": the program's data folder unless
// SetCalendarDataPath chose another. Create makes the program's data folder when missing.
String DataFolder(bool Create) {
    if (CalendarDataPath.empty()) return All_DataPath(Create);
    return All_IncludePathDelimiter(CalendarDataPath);
}

// The lines of a UTF-8 text file (a byte-order mark is skipped; CR LF, LF and CR end a line and
// a break at the very end adds no empty line). False when the file cannot be read.
bool ReadUtf8Lines(const String& fileName, AString& lines) {
    TBytes bytes;
    if (!ReadFileBytes(fileName, bytes)) return false;
    size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(bytes.data()) + start,
                                                      bytes.size() - start));
    // Cleared after the read has succeeded, so a failure leaves the caller's lines as they were.
    lines.clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        lines.push_back(text.substr(i, end - i));
        // CR LF counts as one break: with a, CR, LF, b the end moves from 1 to 2 and the next line
        // starts at 3.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
        i = end + 1;
    }
    return true;
}

// Columns count from 1, so a date written 20240101 is read with index 1, 5 and 7; def is the
// answer for text that is no number.
int32_t ColumnNumber(const String& line, int32_t index, int32_t count, int32_t def) {
    return TextToInt(Copy(line, index, count), def);
}

// Used when Gengo.txt is absent or unreadable. Two rows share 1926-12-25, and GetGengo, searching
// from the end, gives that day to the later one.
const RGengoInfo kBuiltInGengo[] = {
    {1868, 10, 23, 1912, 7, 29, u"M", u"明治"},
    {1912, 7, 30, 1926, 12, 25, u"T", u"大正"},
    {1926, 12, 25, 1989, 1, 7, u"S", u"昭和"},
    {1989, 1, 8, 2019, 4, 30, u"H", u"平成"},
    {2019, 5, 1, 9999, 1, 1, u"R", u"令和"},
};

// ---------------------------------------------------------------------------------------------
// Sunrise and sunset

struct RAreaPlace {
    double Latitude;
    double Longitude;
};
// Latitude and longitude in degrees, by TSunriseSunsetArea.
const RAreaPlace kAreaPlaces[TSunriseSunsetAreaCount] = {
    {43.04, 141.21},  // ssaSapporo
    {43.46, 142.22},  // ssaAsahikawa
    {45.25, 141.4},  // ssaWakkanai
    {42.59, 144.23},  // ssaKushiro
    {42.55, 143.12},  // ssaObihiro
    {42.19, 140.58},  // ssaMuroran
    {41.46, 140.44},  // ssaHakodate
    {43.11, 141.0},  // ssaOtaru
    {40.49, 140.45},  // ssaAomori
    {40.3, 141.29},  // ssaHachinohe
    {39.43, 140.06},  // ssaAkita
    {39.42, 141.09},  // ssaMorioka
    {38.15, 140.21},  // ssaYamagata
    {38.55, 139.5},  // ssaSakata
    {38.16, 140.52},  // ssaSendai
    {38.19, 141.01},  // ssaShiogama
    {37.46, 140.28},  // ssaFukushima
    {36.22, 140.28},  // ssaMito
    {36.33, 139.53},  // ssaUtsunomiya
    {35.38, 140.07},  // ssaChiba
    {35.0, 139.52},  // ssaTateyama
    {36.23, 139.04},  // ssaMaebashi
    {36.2, 139.0},  // ssaTakasaki
    {35.89, 139.64},  // ssaSaitama
    {36.12, 139.19},  // ssaYorii
    {35.4, 139.46},  // ssaTokyoStation
    {35.41, 139.42},  // ssaShinjyuku
    {35.6895, 139.6917},  // ssaTokyo
    {35.39, 139.07},  // ssaHachioji
    {35.27, 139.38},  // ssaYokohama
    {35.4, 138.34},  // ssaKofu
    {37.55, 139.02},  // ssaNiigata
    {36.39, 138.12},  // ssaNagano
    {36.14, 137.58},  // ssaMatsumoto
    {36.42, 137.13},  // ssaToyama
    {36.34, 136.39},  // ssaKanazawa
    {36.04, 136.13},  // ssaFukui
    {34.58, 138.23},  // ssaShizuoka
    {35.11, 136.54},  // ssaNagoya
    {35.25, 136.46},  // ssaGifu
    {34.43, 136.3},  // ssaTsu
    {35.01, 135.51},  // ssaOtsu
    {34.41, 135.48},  // ssaNara
    {34.59, 135.45},  // ssaKyoto
    {35.29, 135.23},  // ssaMaizuru
    {34.41, 135.3},  // ssaOsaka
    {34.42, 135.29},  // ssaOsakaStation
    {34.35, 135.29},  // ssaSakai
    {34.14, 135.1},  // ssaWakayama
    {34.41, 135.12},  // ssaKobe
    {34.49, 134.41},  // ssaHimeji
    {34.39, 133.55},  // ssaOkayama
    {34.35, 133.46},  // ssaKurashiki
    {34.23, 132.27},  // ssaHiroshima
    {34.14, 132.34},  // ssaKure
    {34.11, 131.28},  // ssaYamaguchi
    {33.57, 130.56},  // ssaShimonoseki
    {35.3, 134.14},  // ssaTottori
    {35.28, 133.03},  // ssaMatsue
    {34.04, 134.33},  // ssaTokushima
    {34.21, 134.03},  // ssaTakamatsu
    {33.34, 133.32},  // ssaKochi
    {33.5, 132.46},  // ssaMatsuyama
    {33.53, 130.52},  // ssaKitakyushu
    {33.35, 130.24},  // ssaFukuoka
    {33.16, 130.18},  // ssaSaga
    {33.14, 131.37},  // ssaOita
    {32.48, 130.42},  // ssaKumamoto
    {32.45, 129.53},  // ssaNagasaki
    {31.54, 131.25},  // ssaMiyazaki
    {31.36, 130.33},  // ssaKagoshima
    {26.13, 127.41},  // ssaNaha
    {24.2, 124.69},  // ssaIshigaki
};

// A single-entry cache: the day view asks for the same place and date on every repaint.
struct RSunCache {
    bool Valid = false;
    RDate Date;
    TSunriseSunsetArea Area = ssaSapporo;
    RTime Sunrise;
    RTime Sunset;
};
RSunCache SunCache;

}  // namespace

// Three names end in two half-width blanks.
const Char* const SunriseSunsetAreaNames[TSunriseSunsetAreaCount] = {
    u"北海道札幌市",
    u"北海道旭川市",
    u"北海道稚内市",
    u"北海道釧路市",
    u"北海道帯広市",
    u"北海道室蘭市",
    u"北海道函館市",
    u"北海道小樽市",
    u"青森県青森市",
    u"青森県八戸市",
    u"秋田県秋田市",
    u"岩手県盛岡市",
    u"山形県山形市",
    u"山形県酒田市",
    u"宮城県仙台市",
    u"宮城県塩竈市",
    u"福島県福島市",
    u"茨城県水戸市",
    u"栃木県宇都宮市",
    u"千葉県千葉市",
    u"千葉県館山市",
    u"群馬県前橋市",
    u"群馬県高崎市",
    u"埼玉県さいたま市",
    u"埼玉県寄居町",
    u"東京都東京駅",
    u"東京都新宿駅",
    u"東京都経緯原点",
    u"東京都八王子市",
    u"神奈川県横浜市",
    u"山梨県甲府市",
    u"新潟県新潟市",
    u"長野県長野市",
    u"長野県松本市",
    u"富山県富山市",
    u"石川県金沢市",
    u"福井県福井市",
    u"静岡県静岡市",
    u"愛知県名古屋市",
    u"岐阜県岐阜市",
    u"三重県津市  ",
    u"滋賀県大津市",
    u"奈良県奈良市",
    u"京都府京都駅",
    u"京都府舞鶴市",
    u"大阪府大阪市",
    u"大阪府大阪駅",
    u"大阪府堺市  ",
    u"和歌山県和歌山市",
    u"兵庫県神戸市",
    u"兵庫県姫路市",
    u"岡山県岡山市",
    u"岡山県倉敷市",
    u"広島県広島市",
    u"広島県呉市  ",
    u"山口県山口市",
    u"山口県下関市",
    u"鳥取県鳥取市",
    u"島根県松江市",
    u"徳島県徳島市",
    u"香川県高松市",
    u"高知県高知市",
    u"愛媛県松山市",
    u"福岡県北九州市",
    u"福岡県福岡市",
    u"佐賀県佐賀市",
    u"大分県大分市",
    u"熊本県熊本市",
    u"長崎県長崎市",
    u"宮崎県宮崎市",
    u"鹿児島県鹿児島市",
    u"沖縄県那覇市",
    u"沖縄県石垣市",
};

// ---------------------------------------------------------------------------------------------
// Today

void RefreshToday() {
    // The other two follow from TodayDate rather than from the clock, so the three agree even when
    // midnight passes in between. They stay as they are until the next call; RefreshHoliday and
    // IsDaytimeNow make one.
    TodayDate = GetTodayDate();
    TodayDayNo = GetDayNo(TodayDate);
    TodayWeekday = GetWeekdayNo(TodayDate);
}

// ---------------------------------------------------------------------------------------------
// Dates

RDate GetTodayDate() { return DateTimeToDate(Now()); }

RDate MakeDate(int32_t Year, int32_t Month, int32_t Day) {
    RDate d;
    d.Year = Year;
    d.Month = Month;
    d.Day = Day;
    return d;
}

RDate DateTimeToDate(TDateTime Value) {
    RDate d;
    DecodeDate(Value, d.Year, d.Month, d.Day);
    return d;
}

TDateTime DateAndTimeToDateTime(const RDate& Date, const RTime& Time) {
    // The result 0 stands for an empty date or time as well as for one that cannot be encoded,
    // such as 30 February. Seconds are set to 0.
    if (Date.IsEmpty() || Time.IsEmpty()) return 0;
    TDateTime value = 0;
    if (!TryEncodeDateTime(Date.Year, Date.Month, Date.Day, Time.Hour, Time.Min, 0, 0, value)) return 0;
    return value;
}

int32_t GetDayNo(const RDate& Date) { return GetDayNoOf(Date.Year, Date.Month, Date.Day); }

// Counts days so that 1858-11-17 is 0 and earlier dates are negative. For 2024-01-01 the year
// becomes 2023 and the month 13, n is 738900 + 336 + 1 = 739237, and adding 5 - 20 - 678912 gives
// 60310.
int32_t GetDayNoOf(int32_t Year, int32_t Month, int32_t Day) {
    // The limits keep the products within 32 bits. Ranges are tested, not the calendar, so 30
    // February 2023 gets the number of 2 March. The answer 0 for bad parts is also the number of
    // 1858-11-17.
    if (Year < 1 || Year > 10000 || Month < 1 || Month > 10000 || Day < 1 || Day > 10000) return 0;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counting year.
    if (Month <= 2) {
        Month += 12;
        Year -= 1;
    }
    // The month term grows by the month lengths: 30 for March, 61 for April, 91 for May, a step of
    // 31 and then one of 30.
    const int32_t n = Year * 36525 / 100 + (Month - 2) * 3059 / 100 + Day;
    // The two constants make the calendars meet: 4 October 1582 gives -100841 and 15 October 1582
    // gives -100840.
    if (Year * 10000 + Month * 100 + Day < 15821005) return n - 678914;  // Julian calendar
    return n + Year / 400 - Year / 100 - 678912;
}

int32_t GetMonthDays(int32_t Year, int32_t Month) {
    if (Year < 0) return 31;
    // Months outside 1 to 12 run over into the neighbouring years; IncDate uses this when it asks
    // for month 0, the December before.
    while (Month < 1) {
        Month += 12;
        --Year;
    }
    while (Month > 12) {
        Month -= 12;
        ++Year;
    }
    static const int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month == 2 && ((Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0)) return 29;
    return kDays[Month - 1];
}

// Positive when B is the later date, which sorts newest first. A date with bad parts counts as 0,
// that is as 1858-11-17.
int32_t CompareDateDescending(const RDate& A, const RDate& B) { return GetDayNo(B) - GetDayNo(A); }

RDate IncDate(const RDate& Date, int32_t Years, int32_t Months, int32_t Days) {
    // An empty date stays empty, whatever is added. With nothing to add the date comes back
    // unexamined.
    if (Date.Day == 0 || (Years == 0 && Months == 0 && Days == 0)) return Date;
    int32_t y = Date.Year + Years;
    int32_t m = Date.Month + Months;
    while (m > 12) {
        m -= 12;
        ++y;
    }
    while (m < 1) {
        m += 12;
        --y;
    }
    int32_t d = Date.Day + Days;
    // A pure month or year step stops at the month's end: 31 January 2024 plus one month is 29
    // February. With days added as well the surplus carries on instead: plus one month and one day
    // makes 32 February, hence 3 March.
    if (Days == 0 && (Years != 0 || Months != 0) && d > GetMonthDays(y, m)) {
        d = GetMonthDays(y, m);
    } else {
        while (d > GetMonthDays(y, m)) {
            d -= GetMonthDays(y, m);
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
        // Going back borrows the length of the month before: 1 March 2024 less a day has d = 0,
        // and adding 29 gives 29 February.
        while (d <= 0) {
            d += GetMonthDays(y, m - 1);
            if (--m < 1) {
                m = 12;
                --y;
            }
        }
    }
    return MakeDate(y, m, d);
}

// 0 is Sunday. The offset keeps the sum positive for dates before 1858. 2024-01-01 has number
// 60310, and 2460312 % 7 leaves 1, a Monday. A bad date has number 0 and answers 3.
int32_t GetWeekdayNo(const RDate& Date) { return (GetDayNo(Date) + 2400002) % 7; }

int32_t GetNthWeekdayDay(int32_t Year, int32_t Month, int32_t Nth, int32_t Weekday) {
    if (Weekday < 0 || Weekday > 6) return 0;
    // Adding 7 before the remainder keeps it from being negative. January 2020 began on weekday 3,
    // so the first Monday is 1 + (1 - 3 + 7) % 7 = 6.
    const int32_t first = 1 + ((Weekday - GetWeekdayNo(MakeDate(Year, Month, 1)) + 7) % 7);
    const int32_t days = GetMonthDays(Year, Month);
    if (Nth >= 1 && Nth <= 4) return first + (Nth - 1) * 7;
    // 5 asks for a fifth occurrence and gives 0 when the month has none; 6 asks for the last one,
    // be it the fifth or the fourth.
    if (Nth == 5) return first + 28 <= days ? first + 28 : 0;
    if (Nth == 6) return first + 28 <= days ? first + 28 : first + 21;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Times

RTime MakeTime(int32_t Hour, int32_t Minute) {
    RTime t;
    t.Hour = Hour;
    t.Min = Minute;
    return t;
}

RTime DateTimeToTime(TDateTime Value) {
    int32_t h, m, s, ms;
    DecodeTime(Value, h, m, s, ms);
    // Seconds are cut off, not rounded: 10:59:59 becomes 10:59.
    return MakeTime(h, m);
}

RTime GetNowTime() { return DateTimeToTime(Now()); }

void GetNowHourMinuteSecond(int32_t& Hour, int32_t& Minute, int32_t& Second) {
    int32_t ms;
    DecodeTime(Now(), Hour, Minute, Second, ms);
}

// Negative when B is earlier; midnight is not bridged, so 23:00 to 01:00 gives -1320, not 120.
int32_t GetMinutesBetween(const RTime& A, const RTime& B) { return (B.Hour * 60 + B.Min) - (A.Hour * 60 + A.Min); }

bool IsTimeBefore(const RTime& A, const RTime& B) {
    return A.Hour < B.Hour || (A.Hour == B.Hour && A.Min < B.Min);
}

// ---------------------------------------------------------------------------------------------
// Holidays

void SetCalendarDataPath(const String& Folder) {
    CalendarDataPath = Folder;
    SharedHoliday.reset();
    GengoInfos.clear();
    GengoInfosLoaded = false;
    SunCache.Valid = false;
}

String GetCalendarDataPath() { return DataFolder(false); }

THoliday::THoliday(const String& DataPath) {
    const String folder = All_IncludePathDelimiter(DataPath);
    ForceFolders(folder);
    // Holiday.txt replaces the built-in rules, since the flag makes RefreshHoliday skip them.
    // AddHoliday.txt adds to them and is read only when Holiday.txt is absent.
    if (FileExists(folder + u"Holiday.txt")) {
        ReadHolidayFile(folder + u"Holiday.txt");
        FAllHolidayFileLoaded = true;
    } else if (FileExists(folder + u"AddHoliday.txt")) {
        ReadHolidayFile(folder + u"AddHoliday.txt");
    }
}

void THoliday::ReadHolidayFile(const String& FileName) {
    AString lines;
    if (!ReadUtf8Lines(FileName, lines)) return;
    FManualHoliday.reserve(lines.size());
    for (const String& line : lines) {
        RManualHolidayInfo info;
        if (!line.empty()) {
            // Year, month and day stand in columns 1 to 8, the name from column 9. An unreadable
            // month or day becomes 99, which RefreshHoliday passes over.
            info.Year = ColumnNumber(line, 1, 4, 9999);
            info.Month = ColumnNumber(line, 5, 2, 99);
            info.Day = ColumnNumber(line, 7, 2, 99);
            info.Name = Copy(line, 9, Length(line));
        }
        // Blank lines add a record too, so record k belongs to line k + 1 of the file.
        FManualHoliday.push_back(std::move(info));
    }
}

void THoliday::RefreshHoliday(int32_t StartYear, int32_t EndYear) {
    RefreshToday();
    // 0 as start means the current year and 0 as end means the start year; an end before the start
    // changes nothing in the table.
    if (StartYear == 0) StartYear = TodayDate.Year;
    if (EndYear == 0) EndYear = StartYear;
    if (EndYear < StartYear) return;
    // A range within the years already worked out needs nothing. Otherwise the table is replaced,
    // not extended: after 2020 to 2024, asking for 2026 leaves 2026 alone covered.
    if (FAnalyzeStartYear != 0 && FAnalyzeStartYear <= StartYear && EndYear <= FAnalyzeEndYear) return;

    FAnalyzeStartYear = StartYear;
    FAnalyzeEndYear = EndYear;
    FHolidayTable.assign(static_cast<size_t>(EndYear - StartYear + 1), AMonthDayTable{});

    auto slot = [this](int32_t year, int32_t month, int32_t day) -> int32_t& {
        return FHolidayTable[static_cast<size_t>(year - FAnalyzeStartYear)][static_cast<size_t>(TableIndex(month, day))];
    };
    auto inRange = [this](int32_t year) { return year >= FAnalyzeStartYear && year <= FAnalyzeEndYear; };

    if (!FAllHolidayFileLoaded) {
        // Later years go first, so a substitute day that runs past 31 December meets a January
        // already marked.
        for (int32_t y = EndYear; y >= StartYear; --y) {
            for (int32_t no = RuleCount; no >= FirstRuleNo; --no) {
                const RHolidayRule& rule = kRules[no - 1];
                if (rule.SkipOlympicYears && (y == 2020 || y == 2021)) continue;
                const int32_t day = RuleDay(rule, y);
                // The equinox tables run from 1900 to 2299, so years outside them have no equinox
                // day.
                if (day == 0) continue;
                const int32_t dayNo = GetDayNoOf(y, rule.Month, day);
                if (dayNo <= 0 || dayNo < GetDayNoOf(rule.FromYear, rule.FromMonth, rule.FromDay) ||
                    dayNo > GetDayNoOf(rule.ToYear, rule.ToMonth, rule.ToDay))
                    continue;
                slot(y, rule.Month, day) = no;
                if (dayNo < SubstituteStartDayNo || GetWeekdayNo(MakeDate(y, rule.Month, day)) != 0) continue;
                // A holiday on Sunday passes its day off on. From 2007 it goes to the next free
                // day: 3 May 2009 was a Sunday, 4 and 5 May were already marked because their rows
                // stand lower in the list, so 6 May gets it. Before 2007 the Monday takes it.
                RDate next = IncDate(MakeDate(y, rule.Month, day), 0, 0, 1);
                if (y >= 2007) {
                    // The first following day that is no holiday.
                    while (inRange(next.Year) && slot(next.Year, next.Month, next.Day) != 0)
                        next = IncDate(next, 0, 0, 1);
                    if (inRange(next.Year)) slot(next.Year, next.Month, next.Day) = HolidaySubstitute;
                } else if (inRange(next.Year)) {
                    slot(next.Year, next.Month, next.Day) = HolidaySubstitute;
                }
            }
            // A day between two holidays is a holiday itself (from 1986): not a Sunday, and both
            // neighbours holidays by rule (a substitute holiday does not count). Every day of the
            // year is tested: 2019-04-30 and 2019-05-02 lay between holidays as well as the usual
            // May 4 and September days.
            const int32_t firstDayNo = GetDayNoOf(1986, 1, 1);
            // Runs after the rules, because it needs the marks of both neighbours. In 2015 the
            // third Monday of September was the 21st and the equinox day the 23rd, so the 22nd
            // becomes HolidayBetween.
            for (int32_t m = 1; m <= 12; ++m) {
                const int32_t days = GetMonthDays(y, m);
                for (int32_t d = 1; d <= days; ++d) {
                    const RDate date = MakeDate(y, m, d);
                    const RDate before = IncDate(date, 0, 0, -1);
                    const RDate after = IncDate(date, 0, 0, 1);
                    // The range's first and last day each have a neighbour outside the table, so
                    // these two days are not tested.
                    if (!inRange(before.Year) || !inRange(after.Year)) continue;
                    if (slot(y, m, d) != 0 || GetDayNo(date) < firstDayNo || GetWeekdayNo(date) == 0) continue;
                    if (slot(before.Year, before.Month, before.Day) >= HolidayBetween &&
                        slot(after.Year, after.Month, after.Day) >= HolidayBetween)
                        slot(y, m, d) = HolidayBetween;
                }
            }
        }
    }

    for (size_t k = 0; k < FManualHoliday.size(); ++k) {
        const RManualHolidayInfo& info = FManualHoliday[k];
        if (!inRange(info.Year) || info.Month < 1 || info.Month > 12 || info.Day < 1 || info.Day > 31) continue;
        slot(info.Year, info.Month, info.Day) = -static_cast<int32_t>(k + 1);
    }
}

int32_t THoliday::HolidayNumber(const RDate& Date) const {
    // Years not covered by the last RefreshHoliday answer 0, the same as an ordinary day, so the
    // caller has to refresh first.
    if (FAnalyzeStartYear == 0 || Date.Year < FAnalyzeStartYear || Date.Year > FAnalyzeEndYear) return 0;
    if (Date.Month < 1 || Date.Month > 12 || Date.Day < 1 || Date.Day > 31) return 0;
    return FHolidayTable[static_cast<size_t>(Date.Year - FAnalyzeStartYear)]
                        [static_cast<size_t>(TableIndex(Date.Month, Date.Day))];
}

bool THoliday::IsHoliday(const RDate& Date) const { return HolidayNumber(Date) != 0; }

String THoliday::GetHolidayText(const RDate& Date) const {
    const int32_t no = HolidayNumber(Date);
    // Undoes the storing step: -3 leads to index 2. Numbers 1 and 2 reach the first two rows of
    // kRules, which hold the names of the computed days.
    if (no < 0) return FManualHoliday[static_cast<size_t>(-no - 1)].Name;
    if (no >= 1 && no <= RuleCount) return kRules[no - 1].Name;
    return String();
}

namespace {
THoliday& SharedHolidayFor(const RDate& Date) {
    if (!SharedHoliday) SharedHoliday = std::make_unique<THoliday>(DataFolder(true));
    // Covers the one year of the date, so questions that alternate between years rebuild the table
    // each time. The reference handed back lasts until SetCalendarDataPath resets the object.
    SharedHoliday->RefreshHoliday(Date.Year, 0);
    return *SharedHoliday;
}
}  // namespace

bool IsHolidayDate(const RDate& Date) {
    if (Date.IsEmpty()) return false;
    return SharedHolidayFor(Date).IsHoliday(Date);
}

String GetHolidayNameOfDate(const RDate& Date) {
    if (Date.IsEmpty()) return String();
    return SharedHolidayFor(Date).GetHolidayText(Date);
}

// ---------------------------------------------------------------------------------------------
// Eras

void LoadGengoInfos() {
    if (GengoInfosLoaded) return;
    // Set before reading, so a missing file is looked for once and not at every question.
    GengoInfosLoaded = true;
    GengoInfos.clear();
    const String fileName = DataFolder(false) + u"Gengo.txt";
    AString lines;
    if (FileExists(fileName) && ReadUtf8Lines(fileName, lines)) {
        for (const String& line : lines) {
            RGengoInfo info;
            // The start date is in columns 1 to 8, the end date in 9 to 16, the short sign in 17
            // and the name from 18. A file replaces the built-in list as a whole, and blank lines
            // keep their place in the index count.
            info.StartYear = ColumnNumber(line, 1, 4, 0);
            info.StartMonth = ColumnNumber(line, 5, 2, 0);
            info.StartDay = ColumnNumber(line, 7, 2, 0);
            info.EndYear = ColumnNumber(line, 9, 4, 0);
            info.EndMonth = ColumnNumber(line, 13, 2, 0);
            info.EndDay = ColumnNumber(line, 15, 2, 0);
            info.GengoChar = Copy(line, 17, 1);
            info.GengoName = Copy(line, 18, Length(line));
            GengoInfos.push_back(std::move(info));
        }
        return;
    }
    GengoInfos.assign(std::begin(kBuiltInGengo), std::end(kBuiltInGengo));
}

void GetGengo(const RDate& Date, int32_t& Index, int32_t& GengoYear) {
    LoadGengoInfos();
    Index = -1;
    GengoYear = 0;
    const int32_t dayNo = GetDayNo(Date);
    for (int32_t i = static_cast<int32_t>(GengoInfos.size()) - 1; i >= 0; --i) {
        const RGengoInfo& g = GengoInfos[static_cast<size_t>(i)];
        // An empty or unreadable line of the era file leaves zeros, whose day number 0 would
        // otherwise take in 1858-11-17 and every invalid date: such an era never matches.
        if (g.StartYear < 1 || g.StartMonth < 1 || g.StartDay < 1 || g.EndYear < 1 || g.EndMonth < 1 ||
            g.EndDay < 1)
            continue;
        if (dayNo >= GetDayNoOf(g.StartYear, g.StartMonth, g.StartDay) &&
            dayNo <= GetDayNoOf(g.EndYear, g.EndMonth, g.EndDay)) {
            Index = i;
            // Eras count calendar years, the first being 1: 30 April 2019 gives 2019 - 1989 + 1 =
            // 31 and the next day 2019 - 2019 + 1 = 1.
            GengoYear = Date.Year - g.StartYear + 1;
            return;
        }
    }
}

String GetGengoChar(int32_t Index) {
    LoadGengoInfos();
    if (Index < 0 || Index >= static_cast<int32_t>(GengoInfos.size())) return String();
    return GengoInfos[static_cast<size_t>(Index)].GengoChar;
}

String GetGengoName(int32_t Index) {
    LoadGengoInfos();
    if (Index < 0 || Index >= static_cast<int32_t>(GengoInfos.size())) return String();
    return GengoInfos[static_cast<size_t>(Index)].GengoName;
}

// ---------------------------------------------------------------------------------------------
// Sunrise and sunset

void GetSunriseSunset(const RDate& Date, TSunriseSunsetArea Area, RTime& Sunrise, RTime& Sunset) {
    // The cache holds one place on one date: a question for another date or place computes.
    if (SunCache.Valid && SunCache.Date.Equal(Date) && SunCache.Area == Area) {
        Sunrise = SunCache.Sunrise;
        Sunset = SunCache.Sunset;
        return;
    }
    // These values stand for an unknown area and are not cached; with both at 00:00
    // IsBetweenSunriseSunset is false for each time of day.
    Sunrise = MakeTime(0, 0);
    Sunset = MakeTime(0, 0);
    const bool known = Area >= 0 && Area < TSunriseSunsetAreaCount;
    const double latitude = known ? kAreaPlaces[Area].Latitude : 0;
    const double longitude = known ? kAreaPlaces[Area].Longitude : 0;
    if (latitude == 0) return;

    const double pi = 3.14159265358979323846;
    const double rad = pi / 180.0;
    const int32_t dayOfYear = GetDayNo(Date) - GetDayNoOf(Date.Year, 1, 1) + 1;
    // The position in the year as an angle. The longitude part moves the moment to the place's own
    // noon in universal time: 139.69 degrees gives 12 - 9.31 = 2.69 hours.
    const double g = 2 * pi / 365 * (dayOfYear - 1 + (12 - longitude / 15) / 24);
    const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                               0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                               0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                            0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double phi = latitude * rad;
    // The cosine of half the day's arc. The angle 90.833 puts the sun's centre slightly below the
    // horizon, which lengthens the day a little.
    double x = std::cos(90.833 * rad) / (std::cos(phi) * std::cos(declination)) - std::tan(phi) * std::tan(declination);
    // acos gives no number outside -1 to 1, which would happen where the sun does not rise or set;
    // the limit turns that into a day of 0 or 24 hours.
    x = std::clamp(x, -1.0, 1.0);
    const double hourAngle = std::acos(x) / rad;
    // The earth turns one degree in 4 minutes. Noon is in minutes of universal time: for 139.69
    // degrees and an equation of time of 0 it is 720 - 558.8 = 161.2, which toTime makes 11:41.
    const double noon = 720 - 4 * longitude - equationOfTime;
    auto toTime = [](double minutes) {
        const double h = (minutes + 540) / 60;  // Japan Standard Time, UTC + 9 h
        const double hour = std::trunc(h);
        return MakeTime(static_cast<int32_t>(hour), static_cast<int32_t>(std::trunc((h - hour) * 60)));
    };
    Sunrise = toTime(noon - 4 * hourAngle);
    Sunset = toTime(noon + 4 * hourAngle);

    SunCache.Valid = true;
    SunCache.Date = Date;
    SunCache.Area = Area;
    SunCache.Sunrise = Sunrise;
    SunCache.Sunset = Sunset;
}

bool IsBetweenSunriseSunset(const RTime& Time, const RTime& Sunrise, const RTime& Sunset) {
    // Sunrise itself counts as day and sunset as night: with 05:00 and 18:00, 05:00 is inside and
    // 18:00 is not.
    return !IsTimeBefore(Time, Sunrise) && IsTimeBefore(Time, Sunset);
}

bool IsDaytimeNow(TSunriseSunsetArea Area) {
    // TodayDate may still be yesterday's, so it is renewed before being used.
    RefreshToday();
    const RTime now = GetNowTime();
    RTime sunrise, sunset;
    GetSunriseSunset(TodayDate, Area, sunrise, sunset);
    return IsBetweenSunriseSunset(now, sunrise, sunset);
}
