// The vendor's parameter-page format: pairs of value "#" index "#", read into an array of texts.
#pragma once

#include <QString>
#include <QStringList>

namespace vendor {

/// Fills target from pairs of value "#" index "#". Pairs whose index does not read as a number
/// (rounded half to even) or lies outside target are skipped; a later pair overwrites an
/// earlier one. The text before the first "#" is a value like any other.
void ParseParameterPage(const QString& page, QStringList& target);

/// Indices of a first marker, a second marker and an end marker on one parameter page.
struct MarkerTriple {
    int first;
    int second;
    int end;
};

/// What follows the triple's first and second marker in text, up to its end marker (the rules of
/// web::TextAfterMarkers).
QString TextAfterTriple(const QString& text, const QStringList& markers, MarkerTriple triple);

} // namespace vendor
