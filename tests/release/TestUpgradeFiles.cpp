// What upgrades leave beside the executable, and what of it goes at the next start.
#include "release/ExecutableNames.h"
#include "release/UpgradeFiles.h"
#include "support/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUpgradeFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leftoversGoTheProgramsStay() {
        QTemporaryDir folder;
        // Turns the char16_t names from the release header into QString.
        const auto name = [](const char16_t* text) { return QString::fromUtf16(text); };
        const QStringList kept{name(release::ProgramFileName), name(release::UpdaterFileName),
                               u"tb.dat"_s, u"re.txt"_s};
        // The backup, the unfinished backup and the unfinished form of both executables are the
        // files that must go.
        const QStringList leftovers{
            name(release::BackupFileName),
            release::UnfinishedPath(name(release::BackupFileName)),
            release::UnfinishedPath(name(release::ProgramFileName)),
            release::UnfinishedPath(name(release::UpdaterFileName)),
        };
        for (const QString& file : kept + leftovers) {
            QVERIFY(testing::WriteBytes(folder.filePath(file), "bytes"));
        }
        release::RemoveUpgradeLeftovers(folder.path());
        QStringList expected = kept;
        expected.sort();
        // The listing is name-sorted and compared with the sorted kept names. It shows both that
        // every leftover is gone and that no kept file was removed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
    }
};

QTEST_GUILESS_MAIN(TestUpgradeFiles)
#include "TestUpgradeFiles.moc"
