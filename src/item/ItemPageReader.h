// The product page reader: one field of a JD item page per call, found with the vendor's markers.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace web {
class ReadAhead;
}

namespace item {

/// The item page markers that one product's field reads share: fetched from the vendor server by
/// the first read that needs them and kept for the others, so a product costs one marker page.
/// The marker page and the field pages are taken from the product's read-ahead when it has one.
class ProductMarkers {
public:
    explicit ProductMarkers(web::ReadAhead* readAhead = nullptr);
    /// Markers given rather than fetched (ItemPageMarkerCount entries; missing ones read as empty).
    explicit ProductMarkers(QStringList markers);

    const QStringList& markers();
    web::ReadAhead* readAhead() const { return m_readAhead; }

private:
    std::optional<QStringList> m_markers;
    web::ReadAhead* m_readAhead = nullptr;
};

/// One field of a JD item, located with the item page markers of markers.
///
/// key "title", "spdate", "cid", "sppic" + digit and "sxpic" + digit read input as the item
/// page's text; "spjg" and "spdz" put input (the JD item id) into the vendor's price and location
/// page addresses and read those pages. A digit 5 at the end of a picture key asks for the digest
/// form of the list, any other the plain form.
///
/// Results: the title (character references decoded); the price as found, or "0"; the start and end
/// production dates as yyyy-MM-dd joined by "#", today standing in for a date that is missing or
/// does not read as one; the location; the category id as extracted; the main picture list; the
/// property picture list,
/// "***" and the alias list. A blank input or an unknown key gives "". Missing markers or pages
/// give empty values: "" in general, "0" for the price, today for a date, "***" for a property
/// region without blocks (which is also what a marker page without markers gives). A property
/// block's key is its text after the key start marker (from its start when that is blank) up to
/// the key end marker; a block without them has an empty key. Property names have their character
/// references decoded.
QString ReadItemField(const QString& input, const QString& key, ProductMarkers& markers);

/// Sends the page requests of the "spdz" and "spjg" reads of itemId with markers ahead
/// (web::FetchEarly).
void FetchFieldPagesEarly(const QString& itemId, const QStringList& markers,
                          web::ReadAhead& readAhead);

/// ReadItemField with item page markers fetched afresh for this one read.
QString ReadItemField(const QString& input, const QString& key);

} // namespace item
