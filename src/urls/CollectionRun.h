// The add command: product addresses from JD (one product, a whole shop or a shop category)
// appended to the list as entries.
#pragma once

#include "urls/CollectionPages.h"
#include "urls/ListPageReader.h"
#include "urls/UrlFile.h"

#include <QString>
#include <QStringList>

namespace app {
class Frontend;
}

namespace urls {

class UrlList;

/// What an address names: one product, a whole shop or a shop category.
enum class CollectionMode { Item, Shop, Category };

/// A crawl adds entries only while its count, which starts at 1, is below this.
inline constexpr int CollectionLimit = 2000;

/// A crawl takes no more products once this many went to its overflow file, and reads no more
/// list pages: a run then holds 1999 entries and 30000 addresses, more than a user copies from
/// one shop.
inline constexpr int CollectionOverflowLimit = 30000;

/// The most list pages a crawl reads, as many as the products of one run fill at a shop's page
/// size (1334); a page count above it is cut to it.
inline constexpr long long CollectionPageLimit =
    (CollectionLimit + CollectionOverflowLimit + ShopListPageSize - 1) / ShopListPageSize;

/// Where a crawl writes the products over its limit, in the program folder.
inline constexpr char16_t CollectionOverflowFileName[] = u"超出的网址.txt";

struct CollectionOutcome {
    enum class Refusal {
        None,
        NotAnItemAddress, ///< not a JD item page; the window puts the focus into the address box
        OtherMarketplace,
    };
    Refusal refusal = Refusal::None;
    int added = 0;
    int duplicates = 0;
    int overflow = 0;            ///< products over the limit, at most CollectionOverflowLimit
    long long pages = 0;         ///< list pages of a crawl, at most CollectionPageLimit
    QString overflowFile;        ///< the overflow file when the limit was reached, else ""
    bool overflowFailed = false; ///< the overflow file could not be written (the user was told)
    QString csvPath;             ///< the CSV path to propose; "" when the address was refused
    QString summary;             ///< the last progress text; "" when the address was refused
};

/// One run of the add command. It reports through frontend: the message boxes and vendor pages
/// of a refused address, the progress line (the summary last), the counter, the 2000 message,
/// and that it is busy while it collects.
class CollectionRun : private ListPageSink {
public:
    CollectionRun(UrlList& list, app::Frontend& frontend);

    /// Runs mode on address, with the collection parameters of
    /// serverFolder; entries whose id the list already holds, or that the run found before, are
    /// counted as duplicates and not added.
    CollectionOutcome run(CollectionMode mode, const QString& address, const QString& serverFolder);

private:
    bool refuse(CollectionMode mode, const QString& address);
    bool refuseItemAddress();
    void collectItem(const QString& address);
    void collectShop(const QString& address);
    void collectCategory(const QString& address);
    bool isKnown(const QString& id);
    void setPageCount(long long announced);
    bool readsMorePages() const;
    void notePage();

    bool isFull() const override;
    void overflow(const QString& id) override;
    void found(const QString& id, const QString& name) override;

    UrlList& m_list;
    app::Frontend& m_frontend;
    CollectionOutcome m_outcome;
    QStringList m_parameters;
    QString m_idSet;
    int m_collected = 0;
    long long m_page = 0;
    UrlFileWriter m_overflowFile;
};

} // namespace urls
