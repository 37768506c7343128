/*
 * Holds dateFromStorage to the results of Qt's format parser over a table of well-formed,
 * malformed and borderline texts. formatParser gives the expected value and
 * expectSameAsFormatParser compares both overloads with it, first in the zone the tests run in and
 * then under daylight saving set up by LocalZone. The last test sends the same texts through a
 * DATETIME column and clsDataAccess::read, so the path from the database to a Recordset must agree
 * too.
 */
#include "data/Database.h"
#include "data/JetType.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Qt's format parser as the reader used it before it read the digits itself.
QDateTime formatParser(const QString& text)
{
    // A text without a time, such as 2003-07-01, fails the first format and becomes midnight
    // through the second. One that fits neither, such as 2024-01-05 01:02, ends as an invalid
    // QDateTime because its date is invalid.
    QDateTime dt = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text, "yyyy-MM-dd"), QTime(0, 0));
    return dt;
}

// Local time with daylight saving for the life of the object, so that times in
// the spring gap and the autumn overlap are read too.
class LocalZone {
public:
    // The old value is saved by the initialisers, before the body overwrites it. tzset makes the C
    // library take up the new zone.
    explicit LocalZone(const char* tz) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~LocalZone()
    {
        // A variable that was unset has to be removed again: qgetenv gives an empty array for it,
        // and writing that back would leave TZ set but empty.
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

// Some entries have the ten characters of a date but the wrong content, like +024-01-05, and
// 2023-02-29 has the right shape but names no real day. The one with full-width digits is ten
// characters as a QString but 18 bytes in UTF-8, so the two overloads see different lengths.
const char* const kForms[] = {
    "2003-07-01 00:00:00", "2004-06-30 13:45:59", "2003-07-01", "0099-01-05", "9999-12-31 23:59:59",
    "2024-02-29 12:00:00", "2023-02-29 12:00:00", "2024-02-30", "0000-01-05", "2024-13-01", "2024-00-10",
    "2024-01-05 24:00:00", "2024-01-05 23:60:00", "2024-01-05 23:59:60", "2024-1-5", "2024-01-05 1:02:03",
    "2024-01-05T01:02:03", " 2024-01-05 01:02:03", "2024-01-05 01:02:03 ", "2024-01-05 ", "2024-01-05 01:02",
    "2024-01-05 01:02:03.5", "+024-01-05", "-001-01-05", "12024-01-05", "2024/01/05", "2024-01-05  01:02:03",
    "２０２４-01-05", "abcdefghij", "", "7/1/2003", "2024-03-10 02:30:00", "2024-11-03 01:30:00",
};

void expectSameAsFormatParser()
{
    for (const char* form : kForms) {
        const QString text = QString::fromUtf8(form);
        const QDateTime expected = formatParser(text);
        const QByteArray utf8 = text.toUtf8();
        for (const QDateTime& got : {dateFromStorage(text), dateFromStorage(utf8.constData(), utf8.size())}) {
            EXPECT_EQ(got.isValid(), expected.isValid()) << form;
            EXPECT_EQ(got, expected) << form;
            // Equality of QDateTime compares moments in time, so a UTC value could equal a local
            // one; the time spec and offset are therefore checked separately.
            EXPECT_EQ(got.timeSpec(), expected.timeSpec()) << form;
            EXPECT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << form;
        }
    }
}

TEST(StoredDateTest, EveryFormReadsAsTheFormatParserReadIt)
{
    expectSameAsFormatParser();
}

TEST(StoredDateTest, EveryFormReadsAsTheFormatParserReadItUnderDaylightSaving)
{
    // The rule starts summer time on the second Sunday of March and ends it on the first Sunday of
    // November. In 2024 these are 10 March and 3 November, so 02:30 on the first does not exist
    // and 01:30 on the second comes twice.
    LocalZone zone("PST8PDT,M3.2.0,M11.1.0");
    expectSameAsFormatParser();
    EXPECT_FALSE(dateFromStorage(QStringLiteral("2024-03-10 02:30:00")).isValid()); // the hour the clocks skip
}

TEST(StoredDateTest, DateColumnsReadAsTheFormatParserReadThemWithNulls)
{
    QTemporaryDir dir;
    Database db = Database::create(dir.path() + "/t.mdb");
    db.executeScript("CREATE TABLE T (ID LONG PRIMARY KEY, CHANGED DATETIME)");
    db.execute("INSERT INTO T VALUES (0, NULL)");
    int id = 1;
    for (const char* form : kForms)
        db.execute("INSERT INTO T VALUES (?, ?)", {id++, QString::fromUtf8(form)});
    Recordset rs = clsDataAccess::read(db, "SELECT ID, CHANGED FROM T ORDER BY ID");
    // id began at 1 and went up once for each form, so it now equals the number of forms plus the
    // null row with ID 0.
    ASSERT_EQ(rs.RecordCount(), id);
    EXPECT_TRUE(rs.value(1).isNull());
    for (const char* form : kForms) {
        // The recordset starts on the null row, so it has to move before the first form is read.
        rs.MoveNext();
        const QVariant v = rs.value(1);
        // Even a text that is no date, such as abcdefghij, must give a variant of type QDateTime,
        // holding an invalid value.
        EXPECT_EQ(v.typeId(), QMetaType::QDateTime) << form;
        EXPECT_EQ(v.toDateTime(), formatParser(QString::fromUtf8(form))) << form;
    }
}

} // namespace
