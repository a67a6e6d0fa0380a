// Reading the update document: tags, values, the version comparison and the dialog's question.
#include "net/update_document.h"
#include "version.h"

#include <QTest>

using updatedoc::ProgramVersion;

class TestUpdateDocument : public QObject
{
    Q_OBJECT
private slots:
    void tagsAndAddress();
    void returnValue_data();
    void returnValue();
    void sameVersion_data();
    void sameVersion();
    void isFree_data();
    void isFree();
    void newVersionMessage();
};

void TestUpdateDocument::tagsAndAddress()
{
    QCOMPARE(updatedoc::startTag("Free"), QString("<Free>"));
    QCOMPARE(updatedoc::endTag("Free"), QString("</Free>"));
    // The address is built from the update host constant, so a change to the host changes what
    // this test expects.
    QCOMPARE(updatedoc::defaultDocumentAddress(),
             QUrl(QString("http://") + AppVersion::updateHost + "/Updates/tilewiseaid.xml"));
}

void TestUpdateDocument::returnValue_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    // The description holds a line break, to show that a value may cover more than one line.
    const QString doc = "<Update><CurrentVersion>1.2.0</CurrentVersion>"
                        "<Description>Faster.\nFixes.</Description><Free>Yes</Free></Update>";
    QTest::addRow("element among others") << doc << "CurrentVersion"
                                          << "1.2.0";
    QTest::addRow("value spans lines") << doc << "Description"
                                       << "Faster.\nFixes.";
    // Start and end tags match the name in any case, and each can be in a different case.
    QTest::addRow("tags in another case") << "<currentversion>2.0</CURRENTVERSION>"
                                          << "CurrentVersion"
                                          << "2.0";
    // Only the first start tag is used; later copies of the element are ignored.
    QTest::addRow("first occurrence counts") << "<Free>No</Free><Free>Yes</Free>"
                                             << "Free"
                                             << "No";
    // The value is returned untouched: no trimming, no decoding of entities, and inner markup
    // kept.
    QTest::addRow("kept as it stands") << "<Description>  a &amp; <b>b</b>\n</Description>"
                                       << "Description"
                                       << "  a &amp; <b>b</b>\n";
    QTest::addRow("empty value") << "<Free></Free>"
                                 << "Free"
                                 << "";
    // The end tag is looked for only after the start tag, so the stray "</Free>" at position 0 is
    // passed over.
    QTest::addRow("end tag searched after the start tag") << "</Free><Free>Yes</Free>"
                                                          << "Free"
                                                          << "Yes";
    // "<Free" followed by attributes is not the exact start tag, so the missing-start-tag rule
    // below applies: "<Free>" is 6 characters long, the value starts at index 5, here the space
    // after "<Free", and it runs to "</Free>".
    QTest::addRow("tag with attributes is no tag") << "<Free x=\"1\">Yes</Free>"
                                                   << "Free"
                                                   << " x=\"1\">Yes";
    QTest::addRow("missing end tag") << "<Free>Yes"
                                     << "Free"
                                     << "";
    QTest::addRow("missing end tag, short document") << "<Free>"
                                                     << "Free"
                                                     << "";
    QTest::addRow("empty document") << ""
                                    << "Free"
                                    << "";
    // Without its start tag, the value runs from where a start tag at the very beginning
    // would have ended (the tag's length less one) to the first end tag from there.
    QTest::addRow("missing start tag") << "0123456789</Free>"
                                       << "Free"
                                       << "56789";
    // The end tag begins at index 2, before the start index of 5, so the value is empty.
    QTest::addRow("missing start tag, end tag too early") << "ab</Free>"
                                                          << "Free"
                                                          << "";
    // An error page from the server has neither tag and gives an empty value, not part of the
    // page.
    QTest::addRow("missing both tags") << "<html><body>Internal Server Error</body></html>"
                                       << "CurrentVersion"
                                       << "";
}

void TestUpdateDocument::returnValue()
{
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(updatedoc::returnValue(document, name), value);
}

void TestUpdateDocument::sameVersion_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("same");

    QTest::addRow("1.2.0") << "1.2.0" << true;
    // Each missing piece counts as 0, so "1.2" reads as 1.2.0.
    QTest::addRow("missing piece is 0") << "1.2" << true;
    QTest::addRow("fourth piece ignored") << "1.2.0.9" << true;
    // Only the leading digits of a piece are read; what follows them is ignored.
    QTest::addRow("letters after the number") << "1.2.0b" << true;
    QTest::addRow("leading zeros") << "01.002.0" << true;
    // White space before a piece's digits is skipped, as is any around the whole string.
    QTest::addRow("white space before a number") << "\n1. 2.0 \n" << true;
    QTest::addRow("older") << "1.1.9" << false;
    QTest::addRow("newer") << "1.3.0" << false;
    QTest::addRow("bug differs") << "1.2.1" << false;
    QTest::addRow("major only") << "2" << false;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("no number") << "abc" << false;
    QTest::addRow("huge number") << "1.2.99999999999999999999999" << false;
    // 4294967296 is 2^32, which would wrap to 0 in a 32-bit integer; the expected false means it
    // is not read as 0.
    QTest::addRow("wraps to 0 in 32 bits") << "1.2.4294967296" << false;
    QTest::addRow("sign is no number") << "1.2.-0" << true;
}

void TestUpdateDocument::sameVersion()
{
    QFETCH(QString, offered);
    QFETCH(bool, same);
    // The program's version is passed in as 1.2.0, so the rows above never depend on the real
    // version.
    QCOMPARE(updatedoc::sameVersion(offered, ProgramVersion{1, 2, 0}), same);
}

void TestUpdateDocument::isFree_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("free");

    QTest::addRow("yes") << "<Free>yes</Free>" << true;
    QTest::addRow("YES") << "<Free>YES</Free>" << true;
    QTest::addRow("Yes") << "<Free>Yes</Free>" << true;
    QTest::addRow("No") << "<Free>No</Free>" << false;
    QTest::addRow("True") << "<Free>True</Free>" << false;
    // The value is not trimmed, so spaces around "Yes" make it not free.
    QTest::addRow("Yes with spaces") << "<Free> Yes </Free>" << false;
    QTest::addRow("empty") << "<Free></Free>" << false;
    QTest::addRow("missing") << "<CurrentVersion>1.0</CurrentVersion>" << false;
}

void TestUpdateDocument::isFree()
{
    QFETCH(QString, document);
    QFETCH(bool, free);
    // The value goes through returnValue first, so a missing tag becomes an empty value and reads
    // as not free.
    QCOMPARE(updatedoc::isFree(updatedoc::returnValue(document, "Free")), free);
}

void TestUpdateDocument::newVersionMessage()
{
    // A free upgrade offers "this update"; the paid case below offers "the trial version" instead.
    QCOMPARE(updatedoc::newVersionMessage("1.1.9", true, "1.2.0"),
             QString("Version 1.1.9 is now available. (You are using version 1.2.0.) "
                     "This is a free upgrade. Would you like to automatically download "
                     "this update (using your web browser)?"));
    QCOMPARE(updatedoc::newVersionMessage("2.0", false, "1.2.0"),
             QString("Version 2.0 is now available. (You are using version 1.2.0.) "
                     "This is a paid upgrade. Would you like to automatically download "
                     "the trial version (using your web browser)?"));
    // Without a third argument the message names the running version, AppVersion::shortText.
    QVERIFY(updatedoc::newVersionMessage("2.0", false)
                .contains(QString("(You are using version %1.)").arg(AppVersion::shortText)));
}

QTEST_APPLESS_MAIN(TestUpdateDocument)
#include "tst_update_document.moc"
