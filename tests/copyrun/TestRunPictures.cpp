// Storing a product's pictures: the list pictures, the description pictures and the references to
// them, the tags with the picture host mark, and where a run puts its files.
#include "copyrun/DescriptionAdjustments.h"
#include "copyrun/PaipaiCsv.h"
#include "copyrun/RunFolders.h"
#include "copyrun/RunPictures.h"
#include "images/PictureFileName.h"
#include "support/FixtureServerCase.h"
#include "support/UploadFileText.h"
#include "vendor/ParameterSlots.h"
#include "web/Md5.h"
#include "web/Network.h"
#include "web/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Slots 29 to 33 as the vendor fills them for JD descriptions.
QStringList PictureSlots(const QString& backgroundStart = u"url("_s) {
    // Only slots 29 to 33 are set. As the rows below use them, slot 29 ends a tag, slots 30 and 31
    // enclose a src address, and slots 32 and 33 enclose a background address.
    QStringList slots(66);
    slots[29] = u">"_s;
    slots[30] = u"src=\""_s;
    slots[31] = u"\""_s;
    slots[32] = backgroundStart;
    slots[33] = u")"_s;
    return slots;
}

// A full vendor slot list with only the JD link mark set. It checks that RemoveJdLinks leaves
// local picture references alone when the mark also occurs in folder names.
QStringList JdLinkSlots(const QString& marker) {
    QStringList slots(vendor::ParameterSlotCount);
    slots[vendor::Slot::JdLinkMark] = marker;
    return slots;
}

// Encodes a real, flat-coloured JPEG at quality 95, so type detection and watermarking work on
// genuine picture data.
QByteArray Jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 210, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// Only the leading bytes tell the downloader a picture's type.
const QByteArray gif = QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x00\x00\x00;");

// Passed to ProductPictures; the retry page requested after a failed description picture carries
// the same id.
const QString itemId = u"100123"_s;
// A failed description picture in the Taobao format is tried again after this page has been
// requested; see the request counts in descriptionPictures_taobao_referencedInTheTitleFolder.
const QString taobaoItemPage = u"http://item.taobao.com/item.htm?id=100123"_s;
// Appears in the host of markedAddress. The folder-name test also puts it into the CSV folder and
// the title folder, where it must not count.
const QString hostMark = u"taobaocdn"_s;

// Description pictures: a JPEG, a GIF behind ".jpg", one that fails, one in the marketplace's
// picture space that fails.
const QString jpegAddress = u"http://img.jd.test/d/a.jpg"_s;
// Its content is a GIF, so it is stored with the GIF type even though its address ends in .jpg.
const QString gifAddress = u"http://img.jd.test/d/g.jpg"_s;
// Neither failingAddress nor markedAddress is ever served, so every download of them fails.
const QString failingAddress = u"http://img.jd.test/d/f.jpg"_s;
const QString markedAddress = u"http://img.taobaocdn.test/m.jpg"_s;
// The JPEG tag appears twice; this lets the tests check that it is downloaded once and that both
// tags get the reference.
const QString description = u"<p><img src=\"%1\"><img src=\"%1\"></p><img src=\"%2\">"
                            u"<img src=\"%3\"><img src=\"%4\">"_s.arg(
                                jpegAddress, gifAddress, failingAddress, markedAddress);

// A description picture is stored under the digest form of its address, plus a dot and the type
// found in its content (JPG or GIF), not the address's extension.
QString DigestName(const QString& address, const QString& type) {
    return images::PictureFileName(address, images::PictureNameForm::Digest) + u'.' + type;
}

} // namespace

class TestRunPictures : public testing::FixtureServerCase {
    Q_OBJECT

public:
    // Passes two durations to the fixture server base.
    TestRunPictures() : FixtureServerCase({200ms, 400ms}) {}

private:
    // Held by pointer so each init replaces it with a fresh temporary folder; the previous folder
    // is deleted with its contents.
    std::unique_ptr<QTemporaryDir> m_folder;

    // Builds a run whose pictures go to "shop" inside the temporary folder; references are built
    // from csvFolder, so they show "D:\out" while the files really land in the temporary folder.
    copyrun::PictureRun Run(app::OutputFormat format) const {
        copyrun::PictureRun run;
        run.format = format;
        run.pictureFolder = m_folder->filePath(u"shop"_s);
        run.pictureFolderName = u"shop"_s;
        run.csvFolder = u"D:\\out"_s; // as the user typed it; only the references show it
        run.descPictureMarker = u"<img"_s;
        run.pictureHostMark = hostMark;
        run.slots = PictureSlots();
        return run;
    }

    // The title folder name is the subfolder where the Taobao format stores description pictures.
    static copyrun::Product DescriptionProduct() {
        copyrun::Product product;
        product.titleFolderName = u"衬衫"_s;
        product.cells.description = description;
        return product;
    }

    // Only the JPEG and the GIF are served; the failing and marked addresses stay unserved, so
    // their downloads fail.
    void serveDescriptionPictures() {
        server().serve(jpegAddress, Jpeg(40, 30));
        server().serve(gifAddress, gif);
    }

    // Stores product's description pictures as a run does; returns how often it showed progress.
    int storeDescriptionPictures(const copyrun::PictureRun& run, copyrun::Product& product) {
        // Progress is counted once per picture the store works on, whether or not the download
        // succeeds.
        int shown = 0;
        copyrun::ProductPictures(run, itemId, product).store(product, [&] { ++shown; });
        // Tag removal must follow the store: a failed picture in the marketplace's picture space
        // only gets the marked placeholder address during the store, and this step then removes
        // its tag.
        product.cells.description = copyrun::RemoveHostMarkedTags(run, product.cells.description);
        return shown;
    }

private Q_SLOTS:
    // The base class sets up its server first; a new folder per test keeps stored files from
    // leaking between tests.
    void init() {
        FixtureServerCase::init();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void descriptionPictureAddresses_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QString>("expected");
        const QString a = u"http://p/a.jpg"_s;
        const QString b = u"http://p/b.jpg"_s;
        // Addresses are joined by tabs in the order their tags appear.
        QTest::newRow("tags in order") << u"<img src=\"%1\"><img src=\"%2\">"_s.arg(a, b)
                                       << u"<img"_s << u"p/"_s << PictureSlots() << a + u'\t' + b;
        QTest::newRow("same picture twice listed once")
            << u"<img src=\"%1\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s
            << PictureSlots() << a;
        // The second address is contained in the first one found ("…a.jpgx"), so it is not added
        // again.
        QTest::newRow("part of an earlier address not added")
            << u"<img src=\"%1x\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s
            << PictureSlots() << a + u'x';
        // The background address loses "?v=2" before it is listed.
        QTest::newRow("background addresses lose their query")
            << u"<img src=\"%1\"><div style=\"background:url(%2?v=2)\">"_s.arg(a, b) << u"<img"_s
            << u"p/"_s << PictureSlots() << a + u'\t' + b;
        QTest::newRow("tag without an address adds nothing")
            << u"<img alt=\"x\"><img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s << PictureSlots()
            << a;
        // The trailing "<img" has no '>', yet b from the second src of the first tag is still
        // found.
        QTest::newRow("tag without its end reads on in what is left of the tag before")
            << u"<img src=\"%1\" src=\"%2\"><img"_s.arg(a, b) << u"<img"_s << u"p/"_s
            << PictureSlots() << a + u'\t' + b;
        // With an empty background start the background search stops at once, while src addresses
        // are still found.
        QTest::newRow("empty background marker ends at once")
            << u"<img src=\"%1\">"_s.arg(a) << u"<img"_s << u"p/"_s << PictureSlots(QString()) << a;
        // A blank marker, a blank mark or a blank description each gives an empty result.
        QTest::newRow("blank marker")
            << u"<img src=\"%1\">"_s.arg(a) << u" "_s << u"p/"_s << PictureSlots() << QString();
        QTest::newRow("blank mark") << u"<img src=\"%1\">"_s.arg(a) << u"<img"_s << QString()
                                    << PictureSlots() << QString();
        QTest::newRow("blank description")
            << u"  "_s << u"<img"_s << u"p/"_s << PictureSlots() << QString();
    }
    void descriptionPictureAddresses() {
        QFETCH(QString, description);
        QFETCH(QString, marker);
        QFETCH(QString, mark);
        QFETCH(QStringList, slots);
        QFETCH(QString, expected);
        QCOMPARE(copyrun::DescriptionPictureAddresses(description, marker, mark, slots), expected);
    }

    // Five entries are given, but the empty one is not counted, which leaves four. The HTML page
    // is stored byte for byte because list pictures are kept as downloaded. The relative address
    // is never requested, and the unserved one leaves no file.
    void listPictures_taobao_storedAsDownloadedUnderTheirDigest() {
        const QString jpeg = u"http://img.jd.test/n0/a.jpg"_s;
        const QString page = u"http://img.jd.test/n0/page.jpg"_s;
        const QString relative = u"//img.jd.test/n0/c.jpg"_s;
        const QString missing = u"http://img.jd.test/n0/missing.jpg"_s;
        const QByteArray jpegBytes = Jpeg(40, 30);
        server().serve(jpeg, jpegBytes);
        server().serve(page, "<html>not a picture</html>");

        copyrun::Product product;
        product.downloadList = {jpeg, page, relative, missing, QString()};
        const copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        // The Taobao format returns no extensions from store, so the result is an empty list.
        QCOMPARE(copyrun::ListPictureCount(run, product), 4);
        int shown = 0;
        QCOMPARE(copyrun::ProductPictures(run, QString(), product).store(product, [&] { ++shown; }),
                 QStringList());
        QCOMPARE(shown, 4);

        const QDir folder(run.pictureFolder);
        const auto stored = [&](const QString& address) {
            // List pictures in the Taobao format are named by the lowercase MD5 hex of their
            // address plus ".tbi".
            return folder.filePath(web::Md5Hex(address).toLower() + u".tbi"_s);
        };
        QCOMPARE(testing::ReadBytes(stored(jpeg)), jpegBytes);
        QCOMPARE(testing::ReadBytes(stored(page)), QByteArray("<html>not a picture</html>"));
        QVERIFY(!QFileInfo::exists(stored(relative)));
        QVERIFY(!QFileInfo::exists(stored(missing)));
        QCOMPARE(folder.entryList(QDir::Files).size(), 2);
        QVERIFY(!server().requestedAddresses().join(u' ').contains(u"/c.jpg"_s));
    }

    void listPictures_atMostTheBoundAreStored() {
        copyrun::Product product;
        // One address more than the bound is given, so the cut can be seen.
        for (int i = 0; i <= copyrun::MaxListPictures; ++i) {
            product.downloadList.append(u"http://img.jd.test/n0/%1.gif"_s.arg(i));
            server().serve(product.downloadList.last(), gif);
        }
        const copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        QCOMPARE(copyrun::ListPictureCount(run, product), copyrun::MaxListPictures);
        copyrun::ProductPictures(run, QString(), product).store(product, [] {});
        QCOMPARE(server().requestedAddresses().size(), copyrun::MaxListPictures);
        // Only the first MaxListPictures addresses are downloaded, so the extra last one is never
        // requested.
        QVERIFY(!server().requestedAddresses().contains(product.downloadList.last()));
    }

    void listPictures_paipai_namedByTypeWithExtensionsForTheRow() {
        QStringList pictures;
        for (int n = 1; n <= 7; ++n) {
            pictures << u"http://img.jd.test/n0/p%1.jpg"_s.arg(n);
        }
        // Picture 3 is made relative, and picture 4 (index 3) is left unserved below.
        pictures[2] = u"//img.jd.test/n0/relative.jpg"_s;
        server().serve(pictures[0], Jpeg(40, 30));
        server().serve(pictures[1], gif);
        // pictures[3] fails: nothing is served for it.
        for (int n = 4; n < 7; ++n) {
            server().serve(pictures[n], Jpeg(40, 30));
        }
        copyrun::Product product;
        // Main pictures are separated by semicolons, with a trailing one after the last.
        product.cells.mainPictures = pictures.join(u';') + u';';
        // The download list is the Taobao format's; Paipai stores the main pictures alone.
        product.downloadList = {u"http://img.jd.test/n9/property.jpg"_s};

        const copyrun::PictureRun run = Run(app::OutputFormat::Paipai);
        QCOMPARE(copyrun::ListPictureCount(run, product), 7);
        int shown = 0;
        const QStringList extensions =
            copyrun::ProductPictures(run, QString(), product).store(product, [&] { ++shown; });
        QCOMPARE(shown, 7);
        // The relative picture gets an empty extension and the failed one a lone dot. The returned
        // list has six entries even though all seven pictures are shown and picture 7 is stored.
        QCOMPARE(extensions,
                 (QStringList{u".JPG"_s, u".GIF"_s, QString(), u"."_s, u".JPG"_s, u".JPG"_s}));

        // The row names the stored files: every name with a type is a file in the folder.
        const QDir folder(run.pictureFolder);
        const QStringList names =
            copyrun::PaipaiPictureNames(product.cells.mainPictures, extensions);
        QCOMPARE(names.size(), 5);
        // Paipai files are named by the lowercase MD5 hex in braces, plus the upper-case type
        // found in the content.
        QCOMPARE(names.at(1), u'{' + web::Md5Hex(pictures[1]).toLower() + u"}.GIF"_s);
        for (const QString& name : {names.at(0), names.at(1), names.at(4)}) {
            QVERIFY2(folder.exists(name), qPrintable(name));
        }
        QVERIFY(folder.exists(u'{' + web::Md5Hex(pictures[6]).toLower() + u"}.JPG"_s));
        // Five of the seven pictures are stored: every one except the relative and the failed one.
        QCOMPARE(folder.entryList(QDir::Files).size(), 5);
    }

    void descriptionPictures_taobao_referencedInTheTitleFolder() {
        serveDescriptionPictures();
        const copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        copyrun::Product product = DescriptionProduct();
        // Four pictures are shown: the JPEG, the GIF, the failing one and the marked one; the
        // JPEG's second tag is not counted again.
        QCOMPARE(storeDescriptionPictures(run, product), 4);

        // The upload tool reads the references in the system's form.
        const QString sep = QDir::separator();
        const QString folder = u"FILE:///D:\\out"_s + sep + u"shop"_s + sep + u"衬衫"_s + sep;
        const QString jpegReference = folder + DigestName(jpegAddress, u"JPG"_s);
        const QString gifReference = folder + DigestName(gifAddress, u"GIF"_s);
        // The failed picture in the picture space became the placeholder, whose address carries
        // the mark too: its tag went with the tag removal.
        QCOMPARE(product.cells.description,
                 u"<p><img src=\"%1\"><img src=\"%1\"></p><img src=\"%2\"><img src=\"%3\">"_s.arg(
                     jpegReference, gifReference, failingAddress));
        const QDir titleFolder(m_folder->filePath(u"shop/衬衫"_s));
        QVERIFY(titleFolder.exists(DigestName(jpegAddress, u"JPG"_s)));
        QVERIFY(titleFolder.exists(DigestName(gifAddress, u"GIF"_s)));
        QCOMPARE(titleFolder.entryList(QDir::Files).size(), 2);
        // A failed picture is tried again after the marketplace's item page, then where its
        // address lands.
        const QStringList requests = server().requestedAddresses();
        // One item page request for each of the two failed pictures.
        QCOMPARE(requests.count(taobaoItemPage), 2);
        QVERIFY(requests.count(failingAddress) >= 3);
        // The JPEG appears in two tags but is downloaded only once.
        QCOMPARE(requests.count(jpegAddress), 1);
    }

    void descriptionPictures_anExecutableAddressIsStillAPicture_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("storedAs"); // "" when nothing may be stored
        QTest::newRow("picture") << gif << u"GIF"_s;
        // An answer starting with "MZ" is an executable, so nothing is stored and the tag keeps
        // its address.
        QTest::newRow("program") << QByteArray("MZ\x90\x00program") << QString();
    }
    void descriptionPictures_anExecutableAddressIsStillAPicture() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, storedAs);
        const QString address = u"http://img.jd.test/d/setup.exe"_s;
        server().serve(address, answer);
        // The Paipai format stores description pictures directly in the picture folder, so the
        // folder listing below sees them.
        const copyrun::PictureRun run = Run(app::OutputFormat::Paipai);
        copyrun::Product product = DescriptionProduct();
        product.cells.description = u"<img src=\"%1\">"_s.arg(address);
        storeDescriptionPictures(run, product);

        const QStringList stored = QDir(run.pictureFolder).entryList(QDir::Files);
        if (storedAs.isEmpty()) {
            QVERIFY2(stored.isEmpty(), qPrintable(stored.join(u' ')));
            QCOMPARE(product.cells.description, u"<img src=\"%1\">"_s.arg(address));
        } else {
            QCOMPARE(stored, QStringList{DigestName(address, storedAs)});
        }
    }

    // Folder names come from the user and from titles: a mark inside them must not take the
    // stored pictures' references away.
    void descriptionPictures_markInTheFolderNames_referencesStay() {
        serveDescriptionPictures();
        copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        // The host mark is placed in both the CSV folder and the title folder name, so the
        // references contain it.
        run.csvFolder = u"D:\\taobaocdn"_s;
        copyrun::Product product = DescriptionProduct();
        product.titleFolderName = u"正品taobaocdn专供"_s;
        storeDescriptionPictures(run, product);
        const QString sep = QDir::separator();
        const QString reference = u"FILE:///D:\\taobaocdn"_s + sep + u"shop"_s + sep +
                                  u"正品taobaocdn专供"_s + sep + DigestName(jpegAddress, u"JPG"_s);
        // The stored JPEG's reference survived host-mark tag removal even though it contains the
        // mark.
        QVERIFY2(product.cells.description.startsWith(u"<p><img src=\""_s + reference),
                 qPrintable(product.cells.description));
        // With the run's local reference prefix given, RemoveJdLinks must leave every tag in place
        // despite the mark inside the references.
        const QString kept =
            copyrun::RemoveJdLinks(product.cells.description, app::RunOptions(),
                                   JdLinkSlots(u"taobaocdn"_s), copyrun::LocalReferencePrefix(run));
        QCOMPARE(kept, product.cells.description);
    }

    void descriptionPictures_atMostTheBoundAreStored() {
        QString many;
        // Tags for MaxDescriptionPictures plus one pictures are built, numbered from 0.
        for (int i = 0; i <= copyrun::MaxDescriptionPictures; ++i) {
            many += u"<img src=\"http://img.jd.test/d/%1.jpg\">"_s.arg(i);
        }
        const QStringList found =
            copyrun::FindDescriptionPictures(Run(app::OutputFormat::TaobaoAssistant), many);
        QCOMPARE(found.size(), copyrun::MaxDescriptionPictures);
        // The last address found is number MaxDescriptionPictures minus one, so the first tags in
        // order are the ones kept.
        QCOMPARE(found.last(),
                 u"http://img.jd.test/d/%1.jpg"_s.arg(copyrun::MaxDescriptionPictures - 1));
    }

    void descriptionPictures_taobao_placeholderStaysWithoutTheMark() {
        const copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        copyrun::Product product = DescriptionProduct();
        product.cells.description = u"<img src=\"http://img.taobaocdn.test/m.jpg\">"_s;
        copyrun::PictureRun markedElsewhere = run;
        // The mark is the whole host, so the failed picture's replacement, the placeholder
        // address, does not carry it, and its tag survives tag removal.
        markedElsewhere.pictureHostMark = u"img.taobaocdn.test"_s;
        storeDescriptionPictures(markedElsewhere, product);
        QCOMPARE(product.cells.description,
                 u"<img src=\"%1\">"_s.arg(copyrun::PlaceholderPictureAddress()));
    }

    void descriptionPictures_paipai_fullPathsAndMarkedFailuresGone() {
        serveDescriptionPictures();
        const copyrun::PictureRun run = Run(app::OutputFormat::Paipai);
        copyrun::Product product = DescriptionProduct();
        QCOMPARE(storeDescriptionPictures(run, product), 4);

        const QString jpegPath =
            web::JoinPath(run.pictureFolder, DigestName(jpegAddress, u"JPG"_s));
        const QString gifPath = web::JoinPath(run.pictureFolder, DigestName(gifAddress, u"GIF"_s));
        // In the Paipai format references are full file paths. The unmarked failure keeps its
        // address, while the marked failure's tag stays with an empty src.
        QCOMPARE(product.cells.description,
                 u"<p><img src=\"%1\"><img src=\"%1\"></p><img src=\"%2\"><img src=\"%3\">"
                 u"<img src=\"\">"_s.arg(jpegPath, gifPath, failingAddress));
        QVERIFY(QFileInfo::exists(jpegPath));
        QVERIFY(QFileInfo::exists(gifPath));
        // No title subfolder is made in the Paipai format.
        QVERIFY(!QFileInfo::exists(m_folder->filePath(u"shop/衬衫"_s)));
        // One attempt each.
        const QStringList requests = server().requestedAddresses();
        // The Paipai format tries each failed picture once, without the item page.
        QCOMPARE(requests.count(taobaoItemPage), 0);
        QCOMPARE(requests.count(failingAddress), 1);
    }

    void skipDescriptionPictures_keepsTheDescription() {
        serveDescriptionPictures();
        copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        run.skipDescriptionPictures = true;
        copyrun::Product product = DescriptionProduct();
        // Skipping description pictures shows no progress, makes no request and does not even
        // create the picture folder.
        QCOMPARE(storeDescriptionPictures(run, product), 0);
        QCOMPARE(product.cells.description, description);
        QVERIFY(server().requestedAddresses().isEmpty());
        QVERIFY(!QFileInfo::exists(run.pictureFolder));
    }

    void removeHostMarkedTags_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("expected");
        const QString text = u"a<img src=\"http://img.taobaocdn.test/1.jpg\">b<i>c</i>"_s;
        // The whole tag holding the mark goes, while text and tags without it stay.
        QTest::newRow("tags with the mark go") << hostMark << false << u"ab<i>c</i>"_s;
        QTest::newRow("mark not in the text") << u"360buyimg"_s << false << text;
        // A mark of only spaces counts as blank and removes nothing.
        QTest::newRow("blank mark") << u"  "_s << false << text;
        // When description pictures are skipped, tag removal does nothing either.
        QTest::newRow("description pictures skipped") << hostMark << true << text;
    }
    void removeHostMarkedTags() {
        QFETCH(QString, mark);
        QFETCH(bool, skip);
        QFETCH(QString, expected);
        copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        run.pictureHostMark = mark;
        run.skipDescriptionPictures = skip;
        QCOMPARE(copyrun::RemoveHostMarkedTags(
                     run, u"a<img src=\"http://img.taobaocdn.test/1.jpg\">b<i>c</i>"_s),
                 expected);
    }

    void watermark_marksDescriptionPicturesOnly() {
        const QByteArray picture = Jpeg(300, 200);
        const QString listAddress = u"http://img.jd.test/n0/list.jpg"_s;
        server().serve(listAddress, picture);
        server().serve(jpegAddress, picture);
        copyrun::PictureRun run = Run(app::OutputFormat::TaobaoAssistant);
        run.useWatermark = true;
        copyrun::Product product = DescriptionProduct();
        // The trailing empty entry in the download list is not a picture; see the count in
        // listPictures_taobao_storedAsDownloadedUnderTheirDigest.
        product.downloadList = {listAddress, QString()};
        product.cells.description = u"<img src=\"%1\">"_s.arg(jpegAddress);

        storeDescriptionPictures(run, product);
        const QString listFile =
            web::JoinPath(run.pictureFolder, images::ListPictureFileName(listAddress));
        const QString descriptionFile =
            m_folder->filePath(u"shop/衬衫/"_s + DigestName(jpegAddress, u"JPG"_s));
        // The list picture is stored exactly as served, without a watermark.
        QCOMPARE(testing::ReadBytes(listFile), picture);
        QVERIFY(QFileInfo::exists(descriptionFile));
        // The description picture was changed, so the watermark went only onto description
        // pictures.
        QVERIFY(testing::ReadBytes(descriptionFile) != picture);
    }

    void runFolders_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("csvPath");
        QTest::addColumn<QString>("uploadFile");
        QTest::addColumn<QString>("pictureFolder");
        QTest::addColumn<QString>("failureList");
        QTest::newRow("windows folder")
            << u"/tool"_s << u"D:\\out\\shop.csv"_s << u"D:\\out\\shop.csv"_s << u"D:\\out/shop"_s
            << u"D:\\out/shop/未下载成功的商品网址.txt"_s;
        // A bare file name is placed in the program folder.
        QTest::newRow("no folder: the program's")
            << u"/tool"_s << u"shop.csv"_s << u"/tool/shop.csv"_s << u"/tool/shop"_s
            << u"/tool/shop/未下载成功的商品网址.txt"_s;
        // With the program at a drive root, no separator is doubled: "D:\" and "shop.csv" give
        // "D:/shop.csv".
        QTest::newRow("no folder, program at a drive root")
            << u"D:\\"_s << u"shop.csv"_s << u"D:/shop.csv"_s << u"D:/shop"_s
            << u"D:/shop/未下载成功的商品网址.txt"_s;
        QTest::newRow("root folder") << u"/tool"_s << u"/shop.csv"_s << u"/shop.csv"_s << u"/shop"_s
                                     << u"/shop/未下载成功的商品网址.txt"_s;
        const QString working = QDir::currentPath();
        // A relative folder resolves against the working folder, not the program folder.
        QTest::newRow("relative folder: the working folder's")
            << u"/tool"_s << u"out/shop.csv"_s << working + u"/out/shop.csv"_s
            << working + u"/out/shop"_s << working + u"/out/shop/未下载成功的商品网址.txt"_s;
    }
    void runFolders() {
        QFETCH(QString, programFolder);
        QFETCH(QString, csvPath);
        QFETCH(QString, uploadFile);
        QFETCH(QString, pictureFolder);
        QFETCH(QString, failureList);
        // The program folder is set only around the call and then cleared, so no other test sees
        // it.
        web::SetProgramFolder(programFolder);
        const copyrun::RunFolders folders = copyrun::RunFoldersFor(csvPath);
        web::SetProgramFolder(QString());
        // Every path comes out in the system's native form.
        QCOMPARE(folders.csvPath, QDir::toNativeSeparators(uploadFile));
        QCOMPARE(folders.pictureFolder, QDir::toNativeSeparators(pictureFolder));
        // The picture folder name is the CSV file's base name in every row.
        QCOMPARE(folders.pictureFolderName, u"shop"_s);
        QCOMPARE(folders.failureList, QDir::toNativeSeparators(failureList));
    }
};

QTEST_MAIN(TestRunPictures)
#include "TestRunPictures.moc"
