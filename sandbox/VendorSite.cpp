// The vendor server under both host names: every page and file, kept by path.
#include "VendorSite.h"

#include "Hosts.h"
#include "Markup.h"
#include "Pictures.h"
#include "ProgramDownloads.h"
#include "VendorPages.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// Wraps title and text in a small page declared as gb2312 and encoded by GbkHtml. The title
// appears both as the window title and as the heading.
HttpResponse infoPage(const QString& title, const QString& text) {
    return GbkHtml(u"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                   u"charset=gb2312\"><title>"_s +
                   title + u"</title></head><body><h1>"_s + title + u"</h1><p>"_s + text +
                   u"</p></body></html>"_s);
}

HttpResponse jpeg(QSize size, quint32 variant) {
    return HttpResponse::withBody(200, "image/jpeg",
                                  DrawPicture(PictureFormat::Jpeg, size, variant));
}

// The default skin file built from the program's skin sources; 404 when the build left none.
HttpResponse skinFile() {
    // Read once, when the constructor builds the table, so a skin built after the sandbox started
    // is not served until a restart.
    QFile file(QString::fromUtf8(QUILLORY_SANDBOX_SKIN));
    if (!file.open(QIODevice::ReadOnly)) {
        return HttpResponse::withBody(404, "text/html", "<html><body>no skin built</body></html>");
    }
    return HttpResponse::withBody(200, "application/octet-stream", file.readAll());
}

} // namespace

// Starts from the program-download files and adds every page by its path. Both host names share
// this one table, and inserting a path that is already present replaces that entry.
VendorSite::VendorSite(const QString& sampleItemAddress, const SandboxOptions& options)
    : m_files(ProgramDownloadFiles(options)) {
    const QString tool = u"/soft/torvane/"_s;
    // The parameter pages live under the real folder name, while the start page carries the
    // scrambled name in slot 1.
    const QString folder = tool + vendor::ServerFolder() + u'/';
    m_files.insert(tool + u"torvane2.2.htm"_s, GbkHtml(vendor::StartPage(sampleItemAddress)));
    m_files.insert(tool + u"skin.jpg"_s, skinFile());
    m_files.insert(tool + u"sy_pic1.jpg"_s, jpeg(QSize(400, 400), 11));
    m_files.insert(tool + u"sy_pic2.jpg"_s, jpeg(QSize(120, 48), 7));
    m_files.insert(tool + u"getsp.htm"_s, GbkHtml(vendor::ItemMarkersPage()));
    m_files.insert(folder + u"copy_fwz21.htm"_s, GbkHtml(vendor::CollectionParametersPage()));
    m_files.insert(folder + u"copy_s2.asp"_s, GbkHtml(vendor::DescriptionPictureMarker()));
    m_files.insert(folder + u"copy_s6.asp"_s, GbkHtml(vendor::PictureHostMark()));
    m_files.insert(u"/soft/skellan/"_s + vendor::ServerFolder() + u"/c_f_mydp.htm"_s,
                   GbkHtml(vendor::ShopMarkersPage()));
    m_files.insert(
        tool + u"help.htm"_s,
        infoPage(u"Quillory 软件教程"_s,
                 u"选择采集方式，输入京东网址，点击“添加网址”，然后点击“制作复制数据”。"_s));
    m_files.insert(u"/"_s, infoPage(u"Quillory"_s, u"京东商品复制到淘宝、拍拍的工具。"_s));
    m_files.insert(u"/soft/skellan"_s, infoPage(u"skellan"_s, u"淘宝、天猫店铺复制工具。"_s));
    m_files.insert(u"/soft/vintrel"_s, infoPage(u"vintrel"_s, u"拍拍商品复制工具。"_s));
    m_files.insert(u"/soft/orbast"_s, infoPage(u"orbast"_s, u"阿里巴巴商品复制工具。"_s));
}

bool VendorSite::isVendorHost(const QString& host) {
    return host == hosts::kVendorPrimary || host == hosts::kVendorSecondary;
}

HttpResponse VendorSite::answer(const HttpRequest& request) const {
    // The path is normalised before lookup. "/soft/skellan/index.htm" loses the 9 characters of
    // "index.htm" and then its trailing slash, giving the key "/soft/skellan". "/index.htm"
    // becomes "/", and that lone slash is kept so the home page is found.
    QString path = request.path;
    if (path.endsWith(u"/index.htm"_s)) {
        path.chop(9);
    }
    if (path.size() > 1 && path.endsWith(u'/')) {
        path.chop(1);
    }
    const auto it = m_files.constFind(path);
    if (it != m_files.cend()) {
        return *it;
    }
    // An unknown path gets a 404 page rather than a closed connection.
    return HttpResponse::withBody(
        404, "text/html", "<html><body>404 - no such file on the vendor server</body></html>");
}

} // namespace sandbox
