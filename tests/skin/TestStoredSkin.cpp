// The vendor's skin stored at start-up: only an answer that reads as a skin is kept.
#include "skin/SkinFile.h"
#include "skin/StoredSkin.h"
#include "support/FixtureServerCase.h"
#include "vendor/VendorServer.h"
#include "web/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The address that StoreMissingSkin fetches the skin from; every fixture here is served at it.
QString SkinAddress() {
    return vendor::VendorAddress(vendor::CurrentVendorHosts().primary,
                                 vendor::path::ToolFile(u"skin.jpg"_s));
}

// The smallest whole skin, a single number, used as the good answer.
QByteArray NumbersOnlySkin() {
    return skin::SkinFileBytes({{u"FROMTOP"_s, qint32(5)}});
}

} // namespace

class TestStoredSkin : public testing::FixtureServerCase {
    Q_OBJECT

public:
    // Short wait limits, which the base applies before the first test.
    TestStoredSkin() : FixtureServerCase({200ms, 400ms}) {}

private:
    QTemporaryDir m_home;

    // In native separators so that it compares equal with the path StoreMissingSkin returns.
    QString storedPath() const { return QDir::toNativeSeparators(m_home.filePath(u"skin.jss"_s)); }

private Q_SLOTS:
    // The base clears the server's fixtures first; then any stored skin is removed and the program
    // folder is pointed at m_home, so every test starts with no skin on disk.
    void init() {
        FixtureServerCase::init();
        QVERIFY(m_home.isValid());
        QFile::remove(storedPath());
        web::SetProgramFolder(m_home.path());
    }
    // The program folder is reset before the base stops the server.
    void cleanupTestCase() {
        web::SetProgramFolder(QString());
        FixtureServerCase::cleanupTestCase();
    }

    void skinStored() {
        server().serve(SkinAddress(), NumbersOnlySkin());
        // The returned path is the stored skin's, and reading it gives back the served number.
        QCOMPARE(skin::StoreMissingSkin(), storedPath());
        QCOMPARE(skin::ReadSkinFile(storedPath()).number(u"FROMTOP"_s), 5);
    }

    // The next start asks again, rather than wearing an error page as its skin for good.
    void answerThatIsNoSkinNotStored_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("HTML page") << QByteArray("<html><body>服务器忙</body></html>");
        QTest::newRow("cut-off skin") << NumbersOnlySkin().chopped(1);
    }
    void answerThatIsNoSkinNotStored() {
        QFETCH(QByteArray, answer);
        server().serve(SkinAddress(), answer);
        // The path comes back even when nothing was stored.
        QCOMPARE(skin::StoreMissingSkin(), storedPath());
        QVERIFY(!QFile::exists(storedPath()));
        // Besides the skin itself, no file of any other name is left in the folder.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files), QStringList());

        // A good answer on the next call is stored, so a refused answer does not block asking
        // again.
        server().serve(SkinAddress(), NumbersOnlySkin());
        skin::StoreMissingSkin();
        QVERIFY(!skin::ReadSkinFile(storedPath()).isEmpty());
    }

    void storedSkinKept() {
        QFile stored(storedPath());
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write("mine");
        stored.close();
        server().serve(SkinAddress(), NumbersOnlySkin());
        skin::StoreMissingSkin();
        // When a file is already there, nothing is requested and it is kept even though its bytes
        // are not a skin.
        QVERIFY(server().requestedAddresses().isEmpty());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("mine"));
    }
};

QTEST_GUILESS_MAIN(TestStoredSkin)
#include "TestStoredSkin.moc"
