#pragma once
// The catalogue's ground truth as JSON: for every shop, category and item the values that a
// correct copy produces, and why an item fails when it should.

#include "Catalogue.h"

#include <QByteArray>

namespace sandbox {

QByteArray ManifestJson(const Catalogue& catalogue, quint64 seed);

} // namespace sandbox
