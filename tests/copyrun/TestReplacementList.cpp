// The replacement pairs: how they apply, and their file "re.txt".
#include "copyrun/ReplacementList.h"
#include "web/Gbk.h"
#include "web/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering the list as a metatype lets whole replacement lists travel through QTest data
// columns and QFETCH in applyReplacements.
Q_DECLARE_METATYPE(copyrun::ReplacementList)

namespace {

// Copies the given pairs into the list's leading entries; the list keeps its fixed number of
// pairs, so entries past the given ones stay default-constructed with empty find and replacement
// texts. Callers must therefore pass no more pairs than the list holds.
copyrun::ReplacementList Pairs(std::initializer_list<copyrun::ReplacementPair> pairs) {
    copyrun::ReplacementList list;
    std::copy(pairs.begin(), pairs.end(), list.pairs.begin());
    return list;
}

// Flattens a list into find 1, replacement 1, find 2, and so on, so one QCOMPARE checks every
// field of every pair. For five pairs this gives ten strings.
QStringList Texts(const copyrun::ReplacementList& list) {
    QStringList texts;
    for (const copyrun::ReplacementPair& pair : list.pairs) {
        texts << pair.find << pair.replacement;
    }
    return texts;
}

// Pairs whose texts hold the character at their start, inside and at their end.
copyrun::ReplacementList PairsHolding(const QString& character) {
    // Each '|' marker becomes the given character. With an empty character the markers simply
    // vanish, which yields the texts expected after a save has dropped that character.
    const auto text = [&character](QString marked) { return marked.replace(u'|', character); };
    return Pairs({{text(u"a|b"_s), text(u"c|"_s)},
                  {text(u"|d"_s), u"e"_s},
                  {text(u"|"_s), text(u"f|g|h"_s)},
                  {u"i"_s, text(u"j|"_s)},
                  {u"k"_s, text(u"|l"_s)}});
}

} // namespace

class TestReplacementList : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // SaveReplacementList and LoadReplacementList both take the folder; this is the file inside it
    // that they write and read.
    QString reFile() const { return m_folder.filePath(u"re.txt"_s); }

    // Writes the raw bytes unchanged, so the loader tests control the exact encoding, separators
    // and line breaks.
    void writeReFile(const QByteArray& bytes) const {
        QFile file(reFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    // Runs before every test function and every data row; the temporary folder lives as long as
    // the test object, so a re.txt left by an earlier test is removed here.
    void init() {
        QVERIFY(m_folder.isValid());
        QFile::remove(reFile());
    }

    void applyReplacements_data() {
        QTest::addColumn<copyrun::ReplacementList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Every occurrence is replaced, not only the first.
        QTest::newRow("every occurrence")
            << Pairs({{u"京东"_s, u"本店"_s}}) << u"京东价，京东配送"_s << u"本店价，本店配送"_s;
        QTest::newRow("no pairs") << copyrun::ReplacementList() << u"abc"_s << u"abc"_s;
        // Pairs apply in order, each one to the previous result: A to B turns AxB into BxB, then B
        // to C gives CxC.
        QTest::newRow("later pair sees earlier result")
            << Pairs({{u"A"_s, u"B"_s}, {u"B"_s, u"C"_s}}) << u"AxB"_s << u"CxC"_s;
        // B to C runs first and turns AxB into AxC; A to B then gives BxC, and the new B is not
        // changed again.
        QTest::newRow("earlier pair does not see later result")
            << Pairs({{u"B"_s, u"C"_s}, {u"A"_s, u"B"_s}}) << u"AxB"_s << u"BxC"_s;
        // The first pair leaves no QQ behind, so the second pair finds nothing.
        QTest::newRow("same find twice: the first wins")
            << Pairs({{u"QQ"_s, u"1"_s}, {u"QQ"_s, u"2"_s}}) << u"QQ"_s << u"1"_s;
        // The first pair turns QQ into QQ号; the second pair then replaces that new QQ, giving 微信号.
        QTest::newRow("same find twice, recreated by the first")
            << Pairs({{u"QQ"_s, u"QQ号"_s}, {u"QQ"_s, u"微信"_s}}) << u"QQ"_s << u"微信号"_s;
        // A find that is empty or only spaces is skipped; otherwise the two spaces in "a  a" would
        // become x.
        QTest::newRow("blank find is inactive")
            << Pairs({{u"  "_s, u"x"_s}, {QString(), u"y"_s}, {u"a"_s, u"b"_s}}) << u"a  a"_s
            << u"b  b"_s;
        // The find text is not trimmed: " QQ " matches only with both spaces, so "QQ: QQ 123"
        // becomes "QQ:-123" and the leading "QQ:" stays.
        QTest::newRow("find keeps its blanks")
            << Pairs({{u" QQ "_s, u"-"_s}}) << u"QQ: QQ 123"_s << u"QQ:-123"_s;
        QTest::newRow("case-sensitive") << Pairs({{u"qq"_s, u"x"_s}}) << u"QQ qq"_s << u"QQ x"_s;
        // The four empty pairs ahead are skipped, and an empty replacement removes the found text
        // entirely.
        QTest::newRow("empty replacement deletes")
            << Pairs({{}, {}, {}, {}, {u"电话13800000000"_s, QString()}}) << u"a电话13800000000b"_s
            << u"ab"_s;
        // The chain 1 to 2 to 3 to 4 to 5 to 6 only ends at 6 if all five pairs run, and run in
        // order.
        QTest::newRow("all five in order") << Pairs({{u"1"_s, u"2"_s},
                                                     {u"2"_s, u"3"_s},
                                                     {u"3"_s, u"4"_s},
                                                     {u"4"_s, u"5"_s},
                                                     {u"5"_s, u"6"_s}})
                                           << u"1"_s << u"6"_s;
    }
    void applyReplacements() {
        QFETCH(copyrun::ReplacementList, list);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::ApplyReplacements(text, list), expected);
    }

    // The file holds a single GBK line: each of the ten texts is followed by a caret, and the line
    // ends with CR LF. The empty second pair contributes "^^", and the empty replacement after QQ
    // a lone "^".
    void save_writesOneGbkLine() {
        const copyrun::ReplacementList list =
            Pairs({{u"京东"_s, u"本店"_s}, {}, {u"QQ"_s, QString()}});
        QVERIFY(copyrun::SaveReplacementList(list, m_folder.path()));
        QFile file(reFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), web::ToGbk(u"京东^本店^^^QQ^^^^^^\r\n"_s));
    }

    // The old file, including its second line, is truncated rather than appended to, so only the
    // new line remains.
    void save_replacesTheFile() {
        writeReFile("old^old^old^old^old^old^old^old^old^old^\r\nsecond line\r\n");
        QVERIFY(copyrun::SaveReplacementList(Pairs({{u"a"_s, u"b"_s}}), m_folder.path()));
        QFile file(reFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("a^b^^^^^^^^^\r\n"));
    }

    // SaveReplacementList reports failure and does not create the missing folder.
    void save_intoMissingFolderFails() {
        QVERIFY(!copyrun::SaveReplacementList(Pairs({{u"a"_s, u"b"_s}}),
                                              m_folder.filePath(u"missing"_s)));
        QVERIFY(!QFile::exists(m_folder.filePath(u"missing/re.txt"_s)));
    }

    // Colons, commas, quotes, surrounding spaces and an empty pair in the middle all survive a
    // save and reload unchanged.
    void saveAndLoad_roundTrip() {
        const copyrun::ReplacementList list = Pairs({{u"QQ:12345"_s, u"旺旺"_s},
                                                     {u"a,b"_s, u"\"引号\" 'x'"_s},
                                                     {u" 空格 "_s, QString()},
                                                     {},
                                                     {u"电话"_s, u"联系客服"_s}});
        QVERIFY(copyrun::SaveReplacementList(list, m_folder.path()));
        QCOMPARE(Texts(copyrun::LoadReplacementList(m_folder.path())), Texts(list));
    }

    void load_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts"); // find 1, replacement 1, ... replacement 5
        // Ten empty strings, the texts of a list whose five pairs are all empty.
        const QStringList none(10);
        QTest::newRow("empty file") << QByteArray() << none;
        QTest::newRow("ten texts") << QByteArray("1^2^3^4^5^6^7^8^9^10^\r\n")
                                   << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                                                  u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
        // Only caret-terminated pieces count; they fill the fields from the first, and the rest
        // stay empty.
        QTest::newRow("fewer texts fill the first fields")
            << QByteArray("a^b^c^")
            << QStringList{u"a"_s, u"b"_s, u"c"_s, {}, {}, {}, {}, {}, {}, {}};
        // "c" has no caret after it, so it is not taken as a text.
        QTest::newRow("the piece after the last caret is dropped")
            << QByteArray("a^b^c") << QStringList{u"a"_s, u"b"_s, {}, {}, {}, {}, {}, {}, {}, {}};
        QTest::newRow("no caret at all") << QByteArray("abc\r\n") << none;
        // Texts eleven and twelve have no field to go into and are dropped.
        QTest::newRow("more than ten texts: the rest is ignored")
            << QByteArray("1^2^3^4^5^6^7^8^9^10^11^12^")
            << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s,
                           u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
        // Only the first line is read, so "c" and "d" never reach the list.
        QTest::newRow("only the first line, CR LF")
            << QByteArray("a^b^\r\nc^d^\r\n")
            << QStringList{u"a"_s, u"b"_s, {}, {}, {}, {}, {}, {}, {}, {}};
        QTest::newRow("only the first line, LF")
            << QByteArray("a^b^\nc^d^\n")
            << QStringList{u"a"_s, u"b"_s, {}, {}, {}, {}, {}, {}, {}, {}};
        // The loader decodes GBK, so Chinese texts written by SaveReplacementList read back
        // correctly.
        QTest::newRow("GBK text") << web::ToGbk(u"京东^本店^"_s)
                                  << QStringList{u"京东"_s, u"本店"_s, {}, {}, {},
                                                 {},        {},        {}, {}, {}};
    }
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        writeReFile(bytes);
        QCOMPARE(Texts(copyrun::LoadReplacementList(m_folder.path())), texts);
    }

    // init has removed re.txt, so the loader finds no file and leaves all ten texts empty.
    void load_missingFileLeavesEveryPairEmpty() {
        QCOMPARE(Texts(copyrun::LoadReplacementList(m_folder.path())), QStringList(10));
    }

    // These characters would break the one-line, caret-separated format if they were written as
    // they are.
    void saveAndLoad_roundTripDropsSeparatorAndLineBreaks_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("separator") << u"^"_s;
        QTest::newRow("carriage return") << u"\r"_s;
        QTest::newRow("line feed") << u"\n"_s;
        QTest::newRow("CR LF") << u"\r\n"_s;
    }
    // Saving removes the character from every text, so "a^b" reloads as "ab". The expected texts
    // are the same pairs built with the markers deleted.
    void saveAndLoad_roundTripDropsSeparatorAndLineBreaks() {
        QFETCH(QString, character);
        QVERIFY(copyrun::SaveReplacementList(PairsHolding(character), m_folder.path()));
        QCOMPARE(Texts(copyrun::LoadReplacementList(m_folder.path())),
                 Texts(PairsHolding(QString())));
    }
};

QTEST_GUILESS_MAIN(TestReplacementList)
#include "TestReplacementList.moc"
