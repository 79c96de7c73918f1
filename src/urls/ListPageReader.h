// Reading the products of one JD list page: ids and names between the collection's markers.
#pragma once

#include <QString>

namespace urls {

/// The markers that take products out of one kind of list page.
struct ListPageMarkers {
    QString product;   ///< opens every product
    QString idStart;   ///< after the product marker: the marker before the id
    QString idEnd;     ///< the marker after the id
    QString idCut;     ///< an id that is not a number is cut before it
    QString nameFirst; ///< first, second and end marker of the name
    QString nameSecond;
    QString nameEnd;
    QString nameRemoved; ///< two texts removed from every name
    QString nameRemoved2;
};

/// Where the products of a list page go.
class ListPageSink {
public:
    virtual ~ListPageSink() = default;
    /// True when the run takes no more entries; later ids go to overflow() as found.
    virtual bool isFull() const = 0;
    virtual void overflow(const QString& id) = 0;
    /// A product with a numeric id; name is "" when its markers were not found.
    virtual void found(const QString& id, const QString& name) = 0;
};

/// True when text reads as a decimal number (surrounding blanks allowed).
bool IsNumber(const QString& text);

/// A found name without tabs and line breaks, without the two removed texts, with entities
/// decoded, and without any pair of spaces.
QString CleanListName(QString name, const QString& removed, const QString& removed2);

/// Walks region from product marker to product marker and hands each product's id (and, for a
/// numeric id while the sink is not full, its name) to sink. An empty product marker finds
/// nothing; every pass consumes at least the product marker, so the walk always ends.
void ReadListPage(QString region, const ListPageMarkers& markers, ListPageSink& sink);

} // namespace urls
