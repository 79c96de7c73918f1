// The copy run against the sandbox market: both upload files, the pictures beside them, the
// failure list, the progress texts and the end of a run.
#include "UploadFileText.h"
#include "app/RecordingFrontend.h"
#include "app/StartPage.h"
#include "copyrun/CopyRun.h"
#include "copyrun/PaipaiCsv.h"
#include "images/PictureFileName.h"
#include "shop/Md5.h"
#include "support/SandboxServer.h"
#include "urls/UrlEntry.h"
#include "web/Gbk.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString faultShop = u"1282"_s;
const QString specialShop = u"1235"_s;

QStringList TaobaoLines(const QString& csvPath) {
    QStringList lines = UploadText(csvPath).split(u'\n');
    lines.removeLast(); // after the last line feed
    return lines;
}

} // namespace

class TestCopyRun : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SandboxServer> m_sandbox;
    QTemporaryDir m_folder;
    copyrun::CopyRunSettings m_settings;

    static void Fill(urls::UrlList& list, const QList<QJsonObject>& items) {
        for (const QJsonObject& item : items) {
            list.append(urls::MakeEntry(item[u"id"_s].toString(), QString()));
        }
    }

    copyrun::CopyRunSettings SettingsFor(const QString& csvName, app::OutputFormat format) {
        copyrun::CopyRunSettings settings = m_settings;
        settings.options.csvPath = m_folder.filePath(csvName);
        settings.options.outputFormat = format;
        return settings;
    }

private Q_SLOTS:
    void initTestCase() {
        m_sandbox = std::make_unique<testing::SandboxServer>();
        QVERIFY(m_sandbox->started());
        web::SetWaitLimits({200ms, 400ms});
        web::SetProgramFolder(m_folder.path());
        QVERIFY(app::ReadStartPage(m_settings.vendor).markerFound);
    }
    void cleanupTestCase() {
        m_sandbox.reset();
        web::SetProgramFolder(QString());
    }

    void taobao_failingProductsGoToTheFailureList() {
        const QList<QJsonObject> items = m_sandbox->shopItems(faultShop);
        QVERIFY(items.size() > 5);
        urls::UrlList list;
        Fill(list, items);
        app::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"faults.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);

        QStringList failing;
        for (const QJsonObject& item : items) {
            if (!item[u"failureReason"_s].toString().isEmpty()) {
                failing.append(u"http://item.taobao.com/item.htm?id="_s + item[u"id"_s].toString());
            }
        }
        QVERIFY(!failing.isEmpty());
        QVERIFY(summary.started && summary.completed);
        QCOMPARE(summary.failed, failing.size());
        QCOMPARE(summary.copied, items.size() - failing.size());
        QCOMPARE(FileBytes(summary.folders.failureList),
                 web::ToGbk(failing.join(u"\r\n"_s) + u"\r\n"_s));
        QCOMPARE(frontend.progress.last(),
                 u"下载完成,共下载%1个，成功下载%2个，下载失败%3个"_s.arg(items.size())
                     .arg(summary.copied)
                     .arg(summary.failed));
        QCOMPARE(frontend.messages,
                 QStringList{u"有部分商品没有下载成功，请到：未下载成功的商品网址.txt查看，"
                             u"可用‘导入网址’重新导入"_s});
        QCOMPARE(TaobaoLines(summary.folders.pictureFolder + u".csv"_s).size(), 3 + summary.copied);
        // Every entry is selected in turn, and the run hands every control back but the
        // own-shop import, which it never touched.
        QCOMPARE(list.selectedRows().size(), items.size());
        QVERIFY(!frontend.commandEnabled.contains(u"Command13"_s));
        for (auto it = frontend.commandEnabled.cbegin(); it != frontend.commandEnabled.cend();
             ++it) {
            QVERIFY2(it.value(), qPrintable(it.key()));
        }
    }

    void taobao_linesPicturesAndDescriptionsAgree() {
        QList<QJsonObject> items;
        for (const QJsonObject& item : m_sandbox->shopItems(specialShop)) {
            if (item[u"failureReason"_s].toString().isEmpty()) {
                items.append(item);
            }
        }
        urls::UrlList list;
        Fill(list, items);
        app::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"shop.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QCOMPARE(summary.copied, items.size());
        QCOMPARE(frontend.messages, QStringList{u"下载完成。"_s});

        const QByteArray bytes = FileBytes(m_folder.filePath(u"shop.csv"_s));
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        const QStringList lines = TaobaoLines(m_folder.filePath(u"shop.csv"_s));
        QVERIFY(!lines.join(QString()).contains(u'\r'));
        QCOMPARE(lines.first(), u"version 1.00"_s);
        QCOMPARE(lines.size(), 3 + items.size());
        const QDir pictures(summary.folders.pictureFolder);
        for (qsizetype row = 3; row < lines.size(); ++row) {
            const QStringList cells = lines.at(row).split(u'\t');
            QCOMPARE(cells.size(), 58);
            // Each picture the column names is stored under its digest, unless it never
            // downloaded: the sandbox serves every picture address that begins with "http://".
            const QJsonObject& item = items.at(row - 3);
            const QStringList entries = cells.at(28).split(u';', Qt::SkipEmptyParts);
            QVERIFY(entries.size() >= item[u"mainPictures"_s].toArray().size());
            for (const QJsonValue picture : item[u"mainPictures"_s].toArray()) {
                const QString address = picture.toString();
                const QString digest = shop::Md5Hex(address).toLower();
                QVERIFY2(cells.at(28).contains(digest + u":1:"_s), qPrintable(address));
                if (address.startsWith(u"http://"_s)) {
                    QVERIFY2(pictures.exists(digest + u".tbi"_s), qPrintable(address));
                }
            }
            // Stored description pictures are referenced as local files that exist.
            const QString description = cells.at(20);
            QVERIFY(description.startsWith(u'"') && description.endsWith(u'"'));
            QVERIFY(description.contains(u"FILE:///"_s + m_folder.path() + u"/shop/"_s));
            static const QRegularExpression reference(u"FILE:///([^\"?) ]+)"_s);
            for (const QRegularExpressionMatch& match : reference.globalMatch(description)) {
                const QString path = match.captured(1);
                QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            }
        }
    }

    void paipai_rowsAndDescriptionFiles() {
        const QList<QJsonObject> items = m_sandbox->shopItems(faultShop);
        urls::UrlList list;
        Fill(list, items);
        app::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"paipai.csv"_s, app::OutputFormat::Paipai), frontend);
        QVERIFY(summary.copied > 0);

        const QString text = UploadText(m_folder.filePath(u"paipai.csv"_s));
        QVERIFY(!text.contains(u'\n'));
        const QStringList rows = text.split(u'\r');
        QCOMPARE(rows.size(), 1 + summary.copied);
        QCOMPARE(rows.first().count(u'\t'), 44);
        const QStringList descriptionFiles =
            QDir(summary.folders.pictureFolder).entryList({u"{*}.htm"_s}, QDir::Files);
        for (qsizetype row = 1; row < rows.size(); ++row) {
            const QStringList cells = rows.at(row).split(u'\t');
            QCOMPARE(cells.size(), copyrun::PaipaiColumnCount + 1); // each cell ends in a tab
            bool namesItsFile = false;
            for (const QString& file : descriptionFiles) {
                namesItsFile = namesItsFile || rows.at(row).contains(file);
            }
            QVERIFY2(namesItsFile, qPrintable(cells.first()));
        }
    }

    void pictureProgress_countsListThenDescriptionPictures() {
        QJsonObject item;
        for (const QJsonObject& candidate : m_sandbox->shopItems(specialShop)) {
            if (candidate[u"note"_s].toString().startsWith(u"colour blocks"_s)) {
                item = candidate;
            }
        }
        QVERIFY(!item.isEmpty());
        urls::UrlList list;
        Fill(list, {item});
        app::RecordingFrontend frontend;
        copyrun::CopyRun(list, SettingsFor(u"one.csv"_s, app::OutputFormat::TaobaoAssistant),
                         frontend);

        QStringList pictureTexts;
        for (const QString& text : frontend.progress) {
            if (text.contains(u"张图片"_s)) {
                pictureTexts.append(text);
            }
        }
        qsizetype listPictures = item[u"mainPictures"_s].toArray().size();
        for (const QJsonValue property : item[u"properties"_s].toArray()) {
            listPictures += property[u"picture"_s].toString().isEmpty() ? 0 : 1;
        }
        const qsizetype total = listPictures + item[u"descriptionPictures"_s].toArray().size();
        QCOMPARE(pictureTexts.size(), total);
        for (qsizetype k = 0; k < total; ++k) {
            QCOMPARE(
                pictureTexts.at(k),
                u"共1件商品，正在下载第1件商品，共需下载%1张图片，正在下载第%2张"_s.arg(total).arg(
                    k + 1));
        }
    }

    void start_refusesAPathNotEndingInCsv() {
        urls::UrlList list;
        list.append(urls::MakeEntry(u"1"_s, QString()));
        app::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"refused.CSV"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(!summary.started);
        QCOMPARE(frontend.messages, QStringList{u"文件名要‘.csv’为扩展名"_s});
        QCOMPARE(frontend.commandEnabled, (QMap<QString, bool>{{u"Command12"_s, true}}));
        QVERIFY(!QFileInfo::exists(m_folder.filePath(u"refused"_s)));
    }

    void start_uploadFileThatCannotBeCreated_endsBeforeAnyProduct() {
        QVERIFY(QDir(m_folder.path()).mkpath(u"blocked.csv"_s)); // a folder where the file goes
        urls::UrlList list;
        list.append(urls::MakeEntry(u"1"_s, QString()));
        app::RecordingFrontend frontend;
        const qsizetype requestsBefore = m_sandbox->requests().size();
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"blocked.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(!summary.started);
        QCOMPARE(frontend.messages.size(), 1);
        QVERIFY(frontend.messages.first().contains(m_folder.filePath(u"blocked.csv"_s)));
        QCOMPARE(m_sandbox->requests().size(), requestsBefore);
        QCOMPARE(FileBytes(summary.folders.failureList), QByteArray());
        QVERIFY(frontend.commandEnabled.value(u"Command12"_s));
    }

    void emptyList_writesTheHeaderAlone() {
        urls::UrlList list;
        app::RecordingFrontend frontend;
        const copyrun::CopyRunSummary summary = copyrun::CopyRun(
            list, SettingsFor(u"empty.csv"_s, app::OutputFormat::TaobaoAssistant), frontend);
        QVERIFY(summary.started && summary.completed);
        QCOMPARE(TaobaoLines(m_folder.filePath(u"empty.csv"_s)).size(), 3);
        QCOMPARE(frontend.progress.last(), u"下载完成,共下载0个，成功下载0个，下载失败0个"_s);
        QCOMPARE(frontend.messages, QStringList{u"下载完成。"_s});
    }
};

QTEST_MAIN(TestCopyRun)
#include "TestCopyRun.moc"
