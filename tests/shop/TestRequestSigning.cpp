// MD5 digests over the program's byte mapping, timestamps and request signs.
#include "shop/RequestSigning.h"
#include "web/Md5.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRequestSigning : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Md5Hex returns the digest as 32 upper-case hex digits.
    void md5Hex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        // RFC 1321's published vectors, in upper case.
        QTest::newRow("empty") << QString() << u"D41D8CD98F00B204E9800998ECF8427E"_s;
        QTest::newRow("a") << u"a"_s << u"0CC175B9C0F1B6A831C399E269772661"_s;
        QTest::newRow("abc") << u"abc"_s << u"900150983CD24FB0D6963F7D28E17F72"_s;
        QTest::newRow("message digest")
            << u"message digest"_s << u"F96B697D7CB7938D525A2F31AAF161D0"_s;
        QTest::newRow("alphabet") << u"abcdefghijklmnopqrstuvwxyz"_s
                                  << u"C3FCD3D76192E4007DFB496CCA67E13B"_s;
        QTest::newRow("alphanumerics")
            << u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s
            << u"D174AB98D277D9F5A5611C2C9F419D9F"_s;
        QTest::newRow("digits")
            << u"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
               u"0"_s
            << u"57EDF4A22BE3C955AC49DA2E2107B67A"_s;
    }
    void md5Hex() {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(web::Md5Hex(text), digest);
    }

    // The byte mapping turns '+' into a blank before hashing, so "a+b" hashes like "a b" but not
    // like "ab".
    void md5Hex_plusCountsAsBlank() {
        QCOMPARE(web::Md5Hex(u"a+b"_s), web::Md5Hex(u"a b"_s));
        QVERIFY(web::Md5Hex(u"a+b"_s) != web::Md5Hex(u"ab"_s));
    }

    void md5Hex_hashesUtf8NotGbk() {
        // Md5Bytes exposes the exact bytes that Md5Hex digests. Here they are the UTF-8 encoding,
        // with three bytes for each Chinese character and two for the multiplication sign.
        QCOMPARE(web::Md5Bytes(u"中文×"_s), QByteArray("\xE4\xB8\xAD\xE6\x96\x87\xC3\x97"));
        // The MD5 of those eight bytes; over the GBK bytes it would be 8A3DFC25....
        QCOMPARE(web::Md5Hex(u"中文×"_s), u"295998A8971D6E901EBC09C248825735"_s);
    }

    void md5Hex_surrogatesEncodedAlone() {
        // A character outside the Basic Multilingual Plane is encoded one UTF-16 unit at a time:
        // each surrogate becomes its own three-byte sequence, giving six bytes instead of UTF-8's
        // four.
        QCOMPARE(web::Md5Bytes(u"\U0001F600"_s), QByteArray("\xED\xA0\xBD\xED\xB8\x80"));
    }

    // ApiTimestamp gives a zero-padded "yyyy-MM-dd HH:mm:ss" in 24-hour form.
    void apiTimestamp() {
        QCOMPARE(shop::ApiTimestamp(QDateTime(QDate(2015, 3, 1), QTime(0, 5, 0))),
                 u"2015-03-01 00:05:00"_s);
        QCOMPARE(shop::ApiTimestamp(QDateTime(QDate(2014, 10, 7), QTime(9, 5, 3))),
                 u"2014-10-07 09:05:03"_s);
        QCOMPARE(shop::ApiTimestamp(QDateTime(QDate(2014, 12, 31), QTime(23, 59, 59))),
                 u"2014-12-31 23:59:59"_s);
    }

    void signRequest_matchesHandComputedSign() {
        const QList<shop::RequestParameter> parameters{
            {u"v"_s, u"2.0"_s},
            {u"timestamp"_s, u" 2014-10-07 09:05:03 "_s},
            {u"method"_s, u"taobao.item.get"_s},
            {u"app_key"_s, u"0=TBUqj"_s},
            {u"num_iid"_s, u"123"_s},
        };
        // The MD5 of "7=ijdcmapp_key0=TBUqjmethodtaobao.item.getnum_iid123timestamp2014-10-07
        // 09:05:03v2.07=ijdcm" (secret, names in byte order with their values, secret), taken
        // with another MD5 tool.
        const QString expected = u"922D78F144F091E323059BF9D26DC575"_s;
        QCOMPARE(shop::SignRequest(u"7=ijdcm"_s, parameters), expected);

        // Reversing the parameters leaves the sign unchanged, because names are sorted before they
        // are joined.
        QList<shop::RequestParameter> reordered = parameters;
        std::reverse(reordered.begin(), reordered.end());
        QCOMPARE(shop::SignRequest(u"7=ijdcm"_s, reordered), expected);
    }

    void signRequest_byteOrderPutsCapitalsFirst() {
        // In byte order 'Z' (0x5A) sorts before 'b' (0x62), so "Z2" precedes "b1". A
        // case-insensitive order would put "b1" first and give another sign.
        const QString sign = shop::SignRequest(u"s"_s, {{u"b"_s, u"1"_s}, {u"Z"_s, u"2"_s}});
        QCOMPARE(sign, u"53E4752B9703240FCB3AB28D9F48A8A6"_s); // MD5 of "sZ2b1s"
    }
};

QTEST_GUILESS_MAIN(TestRequestSigning)
#include "TestRequestSigning.moc"
