// The add command: product addresses from JD (one product, a whole shop or a shop category)
// appended to the list as entries.
#include "urls/CollectionRun.h"

#include "app/DefaultCsvName.h"
#include "app/Frontend.h"
#include "item/ItemTitle.h"
#include "urls/CollectionPages.h"
#include "urls/JdItemId.h"
#include "urls/ListPageLayouts.h"
#include "urls/MarketplaceCheck.h"
#include "urls/UrlEntry.h"
#include "urls/UrlList.h"
#include "vendor/CollectionParameters.h"
#include "vendor/VendorServer.h"
#include "web/Network.h"
#include "web/PageFetcher.h"
#include "web/Paths.h"
#include "web/TextMarkers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace urls {

namespace {

// A JD shop or list page, with the second chance at the address the page lands on. A request
// that fails counts as an empty answer.
QString FetchListPage(const QString& address) {
    const web::Utf8Page page = web::FetchPageUtf8(address, web::WaitMode::Long);
    if (!page.failed() && !page.text.isEmpty()) {
        return page.text;
    }
    const web::Utf8Page again =
        web::FetchPageUtf8(web::ResolveFinalAddress(address), web::WaitMode::Long);
    return again.failed() ? QString() : again.text;
}

} // namespace

CollectionRun::CollectionRun(UrlList& list, app::Frontend& frontend)
    : m_list(list), m_frontend(frontend) {}

CollectionOutcome CollectionRun::run(CollectionMode mode, const QString& address,
                                     const QString& serverFolder) {
    m_outcome = {};
    if (refuse(mode, address)) {
        return m_outcome;
    }
    m_frontend.setBusy(app::Command::Collection, true);
    m_parameters = vendor::FetchCollectionParameters(serverFolder);
    m_idSet = u","_s;
    for (const QString& entry : m_list.entries()) {
        m_idSet += EntryId(entry) + u',';
    }
    m_frontend.setProgress(u"正在采集网址..."_s);
    m_collected = mode == CollectionMode::Item ? 0 : 1;
    m_page = 0;

    switch (mode) {
    case CollectionMode::Item:
        collectItem(address);
        break;
    case CollectionMode::Shop:
        collectShop(address);
        break;
    case CollectionMode::Category:
        collectCategory(address);
        break;
    }

    m_outcome.csvPath = app::DefaultCsvName();
    if (m_collected > CollectionLimit) {
        m_overflowFile.close();
        m_outcome.summary = u"网址采集完成，成功采集"_s + QString::number(m_collected) +
                            u"条记录，重复记录"_s + QString::number(m_outcome.duplicates) +
                            u"条，超出的"_s + QString::number(m_outcome.overflow) + u"条"_s;
    } else {
        m_outcome.summary = u"网址采集完成，成功采集"_s + QString::number(m_list.count()) +
                            u"条记录，重复记录"_s + QString::number(m_outcome.duplicates) + u"条"_s;
    }
    m_frontend.setProgress(m_outcome.summary);
    m_frontend.setNote(QString());
    m_frontend.setProgressCount(0, 0);
    m_frontend.setBusy(app::Command::Collection, false);
    return m_outcome;
}

bool CollectionRun::refuse(CollectionMode mode, const QString& address) {
    const bool itemMode = mode == CollectionMode::Item;
    // Another marketplace's item address is turned away with a pointer to the vendor's tool for
    // it, so only the address without "http://" is refused before those checks.
    if (itemMode && !address.startsWith(u"http://"_s)) {
        return refuseItemAddress();
    }
    if (const auto refusal = CheckMarketplace(address)) {
        m_frontend.showMessage(refusal->message);
        m_frontend.openInBrowser(vendor::VendorAddress(
            vendor::CurrentVendorHosts().primary, vendor::path::ToolFolderPage(refusal->tool)));
        m_outcome.refusal = CollectionOutcome::Refusal::OtherMarketplace;
        return true;
    }
    // A shop or any other page would become a product named "index-1102" or "0".
    if (itemMode && !ItemIdOfJdItemPage(address)) {
        return refuseItemAddress();
    }
    return false;
}

bool CollectionRun::refuseItemAddress() {
    m_frontend.showMessage(u"输入的商品网址有误，请检查！"_s);
    m_outcome.refusal = CollectionOutcome::Refusal::NotAnItemAddress;
    return true;
}

void CollectionRun::collectItem(const QString& address) {
    const QString id = web::TrimBlanks(JdItemId(address));
    const QString name = web::DecodeEntities(item::ReadItemTitle(address));
    if (isKnown(id)) {
        return;
    }
    if (m_list.append(MakeEntry(id, name))) {
        ++m_outcome.added;
        m_frontend.setCounter(CounterText(m_list.count()));
    }
}

void CollectionRun::collectShop(const QString& address) {
    const web::Utf8Page home = web::FetchPageUtf8(address, web::WaitMode::Long);
    const ShopIds ids = ReadShopIds(home.failed() ? QString() : home.text, m_parameters);
    const QString listTemplate = FillShopListTemplate(m_parameters, ids);
    setPageCount(
        ShopListPageCount(FetchListPage(ShopListPageAddress(listTemplate, 1)), m_parameters));
    const ListPageMarkers markers = ShopListMarkers(m_parameters);
    for (m_page = 1; readsMorePages(); ++m_page) {
        notePage();
        const QString page = FetchListPage(ShopListPageAddress(listTemplate, m_page));
        if (!page.isEmpty()) {
            ReadListPage(page, markers, *this);
        }
    }
}

void CollectionRun::collectCategory(const QString& address) {
    const QString base = CategoryBaseAddress(address);
    setPageCount(CategoryPageCount(FetchListPage(base), m_parameters));
    const QList<CategoryLayout> layouts = CategoryLayouts(m_parameters);
    for (m_page = 1; readsMorePages(); ++m_page) {
        notePage();
        const QString page = FetchListPage(CategoryListPageAddress(base, m_parameters, m_page));
        if (page.isEmpty()) {
            continue;
        }
        // The first layout whose region the page holds; the last one is used even when blank.
        QString region;
        const CategoryLayout* layout = nullptr;
        for (const CategoryLayout& candidate : layouts) {
            layout = &candidate;
            region = web::TextBetween(page, candidate.regionStart, candidate.regionEnd);
            if (!web::IsBlank(region)) {
                break;
            }
        }
        ReadListPage(region, layout->markers, *this);
    }
}

bool CollectionRun::isKnown(const QString& id) {
    if (m_idSet.contains(u',' + id + u',')) {
        ++m_outcome.duplicates;
        return true;
    }
    return false;
}

void CollectionRun::setPageCount(long long announced) {
    m_outcome.pages = std::min(announced, CollectionPageLimit);
    if (announced > CollectionPageLimit) {
        m_frontend.showMessage(u"商品列表共"_s + QString::number(announced) +
                               u"页，一次最多采集前"_s + QString::number(CollectionPageLimit) +
                               u"页"_s);
    }
}

void CollectionRun::notePage() {
    m_frontend.setNote(u"正在读取第%1页商品列表，共%2页"_s.arg(m_page).arg(m_outcome.pages));
    m_frontend.setProgressCount(static_cast<int>(m_page - 1), static_cast<int>(m_outcome.pages));
}

bool CollectionRun::readsMorePages() const {
    return m_page <= m_outcome.pages && m_outcome.overflow < CollectionOverflowLimit &&
           !m_frontend.stopRequested();
}

bool CollectionRun::isFull() const {
    return m_collected >= CollectionLimit;
}

void CollectionRun::overflow(const QString& id) {
    // The rest of the page on which the overflow file filled up is left out.
    if (m_outcome.overflow >= CollectionOverflowLimit) {
        return;
    }
    if (m_collected == CollectionLimit) {
        m_frontend.showMessage(
            u"为了保证数据下载的完整性，一次下载2000件商品以内，其他的网址记录在‘超出的网址.txt’，"
            u"以后用导入网址的方式，再下载"_s);
        m_outcome.overflowFile = web::ProgramFile(QString::fromUtf16(CollectionOverflowFileName));
        // A file that does not open refuses the first line below, which tells the user.
        static_cast<void>(m_overflowFile.open(m_outcome.overflowFile));
    }
    if (!m_overflowFile.writeLine(UrlFileLine(web::TrimBlanks(id))) && !m_outcome.overflowFailed) {
        // The message above promised the file; the user must learn that it is incomplete.
        m_outcome.overflowFailed = true;
        m_frontend.showMessage(u"无法写入"_s + m_outcome.overflowFile + u"，超出的网址没有保存"_s);
    }
    ++m_collected;
    ++m_outcome.overflow;
    m_frontend.setProgress(u"共需采集商品列表"_s + QString::number(m_outcome.pages) +
                           u"页，正在采集第"_s + QString::number(m_page) + u"页，超出的商品网址"_s +
                           QString::number(m_outcome.overflow) + u"条"_s);
    if (m_outcome.overflow == CollectionOverflowLimit) {
        m_frontend.showMessage(u"超出的商品网址已达"_s + QString::number(CollectionOverflowLimit) +
                               u"条，后面的商品不再采集"_s);
    }
}

void CollectionRun::found(const QString& id, const QString& name) {
    const QString trimmed = web::TrimBlanks(id);
    if (isKnown(trimmed)) {
        return;
    }
    // A full list takes nothing more; the product is then neither counted nor remembered.
    if (!m_list.append(MakeEntry(trimmed, name))) {
        return;
    }
    m_frontend.setCounter(CounterText(m_collected));
    m_idSet += trimmed + u',';
    ++m_collected;
    ++m_outcome.added;
}

} // namespace urls
