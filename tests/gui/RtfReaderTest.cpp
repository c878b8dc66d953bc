/*
 * Tests readRtf, which fills a QTextDocument from RTF bytes and returns an RtfStatus, by reading
 * inputs and comparing the outcome. describe() turns a document into one short line of blocks,
 * alignment and character flags, and read() wraps readRtf so that refused input gives "<not RTF>"
 * in place of a description. Data-driven rows cover text, escapes, code pages, Unicode fallback,
 * skipped groups, malformed and random input, non-RTF bytes, and replacing what a document held
 * before.
 */
#include "richtext/RtfReader.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <random>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The document as text with its formatting: blocks joined by "|", a centred block starts with
// "(c)", and a run with formatting is "[flags:text]" where the flags are b, i, u, s and the point
// size when it is not 12.
QString describe(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text;
        // Tests the flag with & because the alignment may hold more flags than AlignHCenter alone.
        if (block.blockFormat().alignment() & Qt::AlignHCenter)
            text += u"(c)";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QString flags;
            // >= Bold so heavier weights count as bold too.
            if (format.fontWeight() >= QFont::Bold)
                flags += u'b';
            if (format.fontItalic())
                flags += u'i';
            if (format.fontUnderline())
                flags += u'u';
            if (format.fontStrikeOut())
                flags += u's';
            // QTextCharFormat gives 0 for a size that was never set, so plain runs show no flag
            // only if the reader writes 12 points on them itself.
            if (format.fontPointSize() != 12)
                flags += QString::number(format.fontPointSize());
            // A run with no flags is written bare, so "a [b:bold] c" is three fragments: plain,
            // bold and plain.
            text
                += flags.isEmpty() ? fragment.text() : u'[' + flags + u':' + fragment.text() + u']';
        }
        blocks << text;
    }
    return blocks.join(u'|');
}

QString read(const QByteArray &rtf)
{
    QTextDocument document;
    // Any status other than Read becomes a fixed marker, which shows up in a QCOMPARE diff against
    // the expected description.
    if (readRtf(rtf, document) != RtfStatus::Read)
        return QStringLiteral("<not RTF>");
    return describe(document);
}

} // namespace

class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTextAndFormatting_data();
    void readsTextAndFormatting();
    void usesTheFontTable();
    void readsParagraphFormatting();
    void malformedInputEndsCleanly_data();
    void malformedInputEndsCleanly();
    void refusesWhatIsNotRtf_data();
    void refusesWhatIsNotRtf();
    void replacesTheDocumentsContent();
};

void RtfReaderTest::readsTextAndFormatting_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain text") << QByteArray(R"({\rtf1 Hello, world})")
                                << QStringLiteral("Hello, world");
    QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 One\par Two\par\par Four})")
                                << QStringLiteral("One|Two||Four");
    // A backslash followed by CR LF is read as a paragraph break, giving two blocks.
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 One\\\r\nTwo}") << QStringLiteral("One|Two");
    // \line gives U+2028, the line separator QTextDocument keeps inside a block, while \tab gives
    // a tab.
    QTest::newRow("line break and tab")
        << QByteArray(R"({\rtf1 A\line B\tab C})") << QStringLiteral("A\u2028B\tC");
    QTest::newRow("line ends in the source are not text")
        << QByteArray("{\\rtf1 A\r\nB\nC\rD}") << QStringLiteral("ABCD");
    QTest::newRow("bold group") << QByteArray(R"({\rtf1 a {\b bold} c})")
                                << QStringLiteral("a [b:bold] c");
    QTest::newRow("bold on and off")
        << QByteArray(R"({\rtf1 \b on\b0 off})") << QStringLiteral("[b:on]off");
    QTest::newRow("italic and underline")
        << QByteArray(R"({\rtf1 \i\ul x\ulnone y\i0 z\ul1 u\ul0 v})")
        << QStringLiteral("[iu:x][i:y]z[u:u]v");
    QTest::newRow("strike-through")
        << QByteArray(R"({\rtf1 \strike s\strike0 t})") << QStringLiteral("[s:s]t");
    // \fs counts half points: 36 gives 18 and 17 gives 8.5, which QString::number prints as "8.5".
    QTest::newRow("font size in half points")
        << QByteArray(R"({\rtf1 \fs36 big\fs17 odd})") << QStringLiteral("[18:big][8.5:odd]");
    QTest::newRow("plain resets the character formatting")
        << QByteArray(R"({\rtf1 \b\i\fs40 x\plain y})") << QStringLiteral("[bi20:x]y");
    QTest::newRow("a group restores the formatting")
        << QByteArray(R"({\rtf1 \b a{\b0\i b}c})") << QStringLiteral("[b:a][i:b][b:c]");
    QTest::newRow("escaped characters")
        << QByteArray(R"({\rtf1 a\\b\{c\}d})") << QStringLiteral("a\\b{c}d");
    QTest::newRow("special characters")
        << QByteArray(R"({\rtf1 \bullet\endash\emdash\lquote\rquote\ldblquote\rdblquote\~x})")
        << QStringLiteral("\u2022\u2013\u2014\u2018\u2019\u201C\u201D\u00A0x");
    // Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1: 0x93 and 0x94 are curly
    // quotes, 0x80 the euro sign, 0x85 an ellipsis and 0x9F a Y with diaeresis.
    QTest::newRow("hex bytes in Windows-1252 by default")
        << QByteArray(R"({\rtf1 \'93q\'94 \'e9\'80\'85\'9f})")
        << QStringLiteral("\u201Cq\u201D \u00E9\u20AC\u2026\u0178");
    QTest::newRow("hex bytes with the code page named")
        << QByteArray(R"({\rtf1\ansi\ansicpg1252 \'96\'A9})") << QStringLiteral("\u2013\u00A9");
    // Raw bytes above 0x7F are decoded with the same code page as \' escapes.
    QTest::newRow("8-bit bytes written as they are")
        << QByteArray("{\\rtf1 caf\xe9 \x80}") << QStringLiteral("caf\u00E9 \u20AC");
    QTest::newRow("upper- and lower-case hex digits")
        << QByteArray(R"({\rtf1 \'C9\'e9})") << QStringLiteral("\u00C9\u00E9");
    QTest::newRow("unicode with its fallback skipped")
        << QByteArray(R"({\rtf1 \u8364?x})") << QStringLiteral("\u20ACx");
    // Negative values wrap by 65536: -10179 gives 0xD83D and -8704 gives 0xDE00, a surrogate pair
    // that joins into U+1F600.
    QTest::newRow("negative unicode values")
        << QByteArray(R"({\rtf1 \u-10179?\u-8704?})") << QStringLiteral("\U0001F600");
    QTest::newRow("uc sets how many characters to skip")
        << QByteArray(R"({\rtf1 \uc2\u233 xxy\uc0\u233 z})") << QStringLiteral("\u00E9y\u00E9z");
    // The \'e9 escape counts as the single fallback character, so it is dropped and z stays.
    QTest::newRow("a hex byte is one fallback character")
        << QByteArray(R"({\rtf1 \u233\'e9z})") << QStringLiteral("\u00E9z");
    QTest::newRow("a group ends the fallback")
        << QByteArray(R"({\rtf1 \uc3\u233{x}y})") << QStringLiteral("\u00E9xy");
    QTest::newRow("uc applies to its group")
        << QByteArray(R"({\rtf1 {\uc0\u233}\u233 ab})") << QStringLiteral("\u00E9\u00E9b");
    QTest::newRow("tables of fonts, colours and styles are skipped")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;})"
                      R"({\stylesheet{\s0 Normal;}}Text})")
        << QStringLiteral("Text");
    QTest::newRow("information, pictures, headers and footers are skipped")
        << QByteArray(R"({\rtf1{\info{\title T}{\author A}}{\pict\pngblip 89504e47}{\header H})"
                      R"({\footer F}Body})")
        << QStringLiteral("Body");
    QTest::newRow("starred groups are skipped")
        << QByteArray(R"({\rtf1 a{\*\unknowndestination hidden {nested}}b{\*\generator G;}c})")
        << QStringLiteral("abc");
    QTest::newRow("fields show their result") << QByteArray(
        R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt the site}}.})")
                                              << QStringLiteral("see the site.");
    // The four bytes after "\bin4 " are }{\} and must be taken as data; the next } then closes the
    // picture group.
    QTest::newRow("binary data is skipped")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 }{\\}}b}") << QStringLiteral("ab");
    QTest::newRow("unknown words are ignored")
        << QByteArray(R"({\rtf1\viewkind4\nouicompat a\unknownword42 b})") << QStringLiteral("ab");
    // Once the outer group closes, nothing after it is read, not even a new group.
    QTest::newRow("text after the document's group is ignored")
        << QByteArray(R"({\rtf1 a}b{c})") << QStringLiteral("a");
}

void RtfReaderTest::readsTextAndFormatting()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(read(rtf), expected);
}

void RtfReaderTest::usesTheFontTable()
{
    QTextDocument document;
    // \deff0 makes Arial the default; \f1 points at a table entry with \fcharset2, where byte 0xB7
    // comes out as U+2022; \plain returns to the default font.
    QCOMPARE(readRtf(R"({\rtf1\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
                     R"({\f1\fnil\fcharset2 Symbol;}{\f2 Courier New;}})"
                     R"(a\f2 b\f1\'b7\plain c})",
                     document),
             RtfStatus::Read);
    QCOMPARE(document.toPlainText(), QStringLiteral("ab\u2022c"));
    const QTextBlock block = document.begin();
    QStringList families;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        families << it.fragment().charFormat().fontFamilies().toStringList().join(u',');
    // Four fragments in order a, b, the bullet and c; c is back in Arial because \plain resets the
    // font too.
    QCOMPARE(families,
             QStringList({QStringLiteral("Arial"), QStringLiteral("Courier New"),
                          QStringLiteral("Symbol"), QStringLiteral("Arial")}));
}

void RtfReaderTest::readsParagraphFormatting()
{
    QTextDocument document;
    // \pard resets paragraph formatting; \qr on R comes without \pard, so R keeps Item's margins
    // and changes only its alignment.
    readRtf(R"({\rtf1\pard\qc Title\par\pard\li720\fi-360\sb240\sa120 Item\par\qr R\par\pard L})",
            document);
    QCOMPARE(describe(document), QStringLiteral("(c)Title|Item|R|L"));
    const QTextBlockFormat item = document.findBlockByNumber(1).blockFormat();
    // Lengths in twips are divided by 15: 720 gives 48, -360 gives -24, 240 gives 16 and 120 gives
    // 8.
    QCOMPARE(item.leftMargin(), 48.0);
    QCOMPARE(item.textIndent(), -24.0);
    QCOMPARE(item.topMargin(), 16.0);
    QCOMPARE(item.bottomMargin(), 8.0);
    QCOMPARE(document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(document.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(document.findBlockByNumber(3).blockFormat().leftMargin(), 0.0);
}

void RtfReaderTest::malformedInputEndsCleanly_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected"); // null: random input, see below

    // 100000 nested groups, used in the three deep-nesting rows below.
    const int deep = 100000;
    QTest::newRow("unclosed groups")
        << QByteArray(R"({\rtf1 abc{\b def)") << QStringLiteral("abc[b:def]");
    // The first surplus brace ends the document, so b is ignored just as text after the document's
    // group is.
    QTest::newRow("too many closing braces")
        << QByteArray(R"({\rtf1 a}}}}}b)") << QStringLiteral("a");
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(deep, '{') + "x"
            + QByteArray(deep, '}')
            + "y}" << QStringLiteral("xy");
    // Groups left open at end of input still keep their text and formatting.
    QTest::newRow("deep nesting, never closed")
        << QByteArray("{\\rtf1 ") + QByteArray(deep, '{') + "\\b x" << QStringLiteral("[b:x]");
    QTest::newRow("deep skipped nesting")
        << QByteArray("{\\rtf1 {\\*") + QByteArray(deep, '{') + QByteArray(deep, '}') + "}z}"
        << QStringLiteral("z");
    QTest::newRow("huge parameters")
        << QByteArray(R"({\rtf1 \fs99999999999999999999 a\fs-99999999999999 b)"
                      R"(\li99999999999999999\uc99999999999 \u99999999999999999999 cd})")
        << QStringLiteral("[1638:a]b\uCA00");
    // A \bin length longer than the input consumes everything after it.
    QTest::newRow("huge bin length")
        << QByteArray(R"({\rtf1 a\bin99999999999999999999 bc})") << QStringLiteral("a");
    // A negative \bin length reads no bytes, so bc stays as text.
    QTest::newRow("negative bin length")
        << QByteArray(R"({\rtf1 a\bin-5 bc})") << QStringLiteral("abc");
    // A 100000-letter control word is dropped like any unknown word, with the space after it as
    // its delimiter.
    QTest::newRow("long control word")
        << QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'b') + " c}" << QStringLiteral("ac");
    // A 100000-digit parameter ends as the same 1638 points as the overflowing \fs above.
    QTest::newRow("long number") << QByteArray("{\\rtf1 a\\fs") + QByteArray(100000, '9') + " c}"
                                 << QStringLiteral("a[1638:c]");
    QTest::newRow("truncated after a backslash")
        << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("truncated hex byte") << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a");
    // \' followed by characters that are not hex adds nothing, and the zz after it stays as text.
    QTest::newRow("bad hex byte") << QByteArray("{\\rtf1 a\\'zzb}") << QStringLiteral("azzb");
    QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 a\\u") << QStringLiteral("a");
    // A minus with no digits after it is kept as text.
    QTest::newRow("minus without digits") << QByteArray("{\\rtf1 a\\u-") << QStringLiteral("a-");
    // A high surrogate not followed by a low one, and a low one on its own, each become U+FFFD.
    QTest::newRow("lone surrogate")
        << QByteArray(R"({\rtf1 \u-10179?x\u-8704?})") << QStringLiteral("\uFFFDx\uFFFD");
    // The length is given as 14 because the input holds a zero byte; the zero byte and the control
    // bytes are dropped, while the spaces stay.
    QTest::newRow("zero bytes and control bytes")
        << QByteArray("{\\rtf1 a\0\x01\x1f b}", 14) << QStringLiteral("a b");
    QTest::newRow("fallback count larger than the text")
        << QByteArray(R"({\rtf1 \uc1000\u65 abc)") << QStringLiteral("A");
    // The expected value is an empty but non-null string, so this row is compared exactly and not
    // handled as a random row.
    QTest::newRow("font table never closed")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial)") << QStringLiteral("");

    // A fixed seed gives the same random rows on every run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    QByteArray junk("{\\rtf1 ");
    // 65536 random bytes after a valid header.
    for (int i = 0; i < 1 << 16; ++i)
        junk += char(random() & 0xFF);
    QTest::newRow("random bytes") << junk << QString();
    QByteArray tokens("{\\rtf1 ");
    const char *const pieces[] = {"{",     "}",         "\\b",  "\\u-1", "\\'", "\\*", "\\bin3 ",
                                  "\\par", "\\fonttbl", "\\f9", "\\uc5", "x",   " ",   "\\"};
    // 32768 tokens picked from pieces, mixing control words, braces and stray backslashes.
    for (int i = 0; i < 1 << 15; ++i)
        tokens += pieces[random() % std::size(pieces)];
    QTest::newRow("random tokens") << tokens << QString();
}

void RtfReaderTest::malformedInputEndsCleanly()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const QString text = read(rtf);
    // Only the random rows carry a null expected value.
    if (!expected.isNull()) {
        QCOMPARE(text, expected);
        return;
    }
    // Random input: any text will do, but it is read as RTF and every character of the text stands
    // for bytes of the input.
    QTextDocument document;
    QCOMPARE(readRtf(rtf, document), RtfStatus::Read);
    // Each character in the result comes from at least one input byte, so the text can never be
    // longer than the input.
    QVERIFY(document.toPlainText().size() <= rtf.size());
}

void RtfReaderTest::refusesWhatIsNotRtf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("Release notes");
    // A cut-off header is too short to count as RTF.
    QTest::newRow("almost RTF") << QByteArray("{\\rt");
    // The RTF group appears only after other bytes, and that is refused.
    QTest::newRow("HTML") << QByteArray("<html><body>{\\rtf1 x}</body></html>");
}

void RtfReaderTest::refusesWhatIsNotRtf()
{
    QFETCH(QByteArray, bytes);
    QTextDocument document;
    // Content put in beforehand shows that a refusal still empties the document.
    document.setPlainText(QStringLiteral("earlier"));
    QCOMPARE(readRtf(bytes, document), RtfStatus::NotRtf);
    QVERIFY(document.isEmpty());
}

void RtfReaderTest::replacesTheDocumentsContent()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("earlier"));
    QVERIFY(document.isUndoRedoEnabled());
    // The first read also replaces the "earlier" text.
    QCOMPARE(readRtf(R"({\rtf1 first})", document), RtfStatus::Read);
    QCOMPARE(readRtf(R"({\rtf1 second})", document), RtfStatus::Read);
    QCOMPARE(document.toPlainText(), QStringLiteral("second"));
    QVERIFY(document.isUndoRedoEnabled());
    // Reading leaves no undo step behind, and the document is not marked modified, though undo
    // stays enabled.
    QVERIFY(!document.isUndoAvailable());
    QVERIFY(!document.isModified());
}

QTEST_MAIN(RtfReaderTest)
#include "RtfReaderTest.moc"
