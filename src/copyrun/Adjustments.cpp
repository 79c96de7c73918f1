// The value adjustments between reading a product and writing its line: the price and stock
// options and the alias shortening.
#include "copyrun/Adjustments.h"

#include "copyrun/ItemCells.h"
#include "web/Numbers.h"
#include "web/TextMarkers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace copyrun {

namespace {

// value with the given number of decimals, a half going away from zero. The value is first
// taken to 15 significant digits, so 1.005 rounds as the decimal it was typed as, not as the
// slightly smaller binary number that stands for it.
QString FormatDecimals(double value, int decimals) {
    const QString scientific = QString::number(std::fabs(value), 'e', 14); // d.ddd...e±xx
    const qsizetype exponentAt = scientific.indexOf(u'e');
    QString digits = scientific.left(exponentAt).remove(u'.');
    qsizetype integerDigits = scientific.mid(exponentAt + 1).toInt() + 1;

    // Line the digits up so that at least one stands before the point and all of it is there.
    if (integerDigits < 1) {
        digits.prepend(QString(1 - integerDigits, u'0'));
        integerDigits = 1;
    }
    const qsizetype kept = integerDigits + decimals;
    if (digits.size() < kept) {
        digits.append(QString(kept - digits.size(), u'0'));
    } else if (digits.size() > kept) {
        const bool roundUp = digits.at(kept) >= u'5';
        digits.truncate(kept);
        qsizetype i = kept - 1;
        for (; roundUp && i >= 0 && digits.at(i) == u'9'; --i) {
            digits[i] = u'0';
        }
        if (roundUp && i >= 0) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        } else if (roundUp) {
            digits.prepend(u'1');
            ++integerDigits;
        }
    }

    QString text = digits.left(integerDigits);
    if (decimals > 0) {
        text += u'.' + digits.mid(integerDigits);
    }
    const bool zero = digits.count(u'0') == digits.size();
    return value < 0 && !zero ? u'-' + text : text;
}

} // namespace

QString ApplyPriceOption(const QString& price, const app::RunOptions& options) {
    if (!options.adjustPrice) {
        return price;
    }
    const std::optional<double> percent = web::ReadDecimal(options.pricePercent);
    const std::optional<long long> decimals = web::ReadWholeNumber(options.priceDecimals);
    const std::optional<double> value = web::ReadDecimal(price);
    if (!percent || !decimals || !value || *decimals < 0) {
        return price;
    }
    const double adjusted = *value * *percent / 100;
    return std::isfinite(adjusted) ? FormatDecimals(adjusted, static_cast<int>(*decimals))
                                   : QString();
}

QString QuantityFor(const app::RunOptions& options) {
    const std::optional<double> stock =
        options.unifyStock ? web::ReadDecimal(options.stockValue) : std::nullopt;
    if (!stock) {
        return QString::fromUtf16(DefaultQuantity);
    }
    return QString::number(std::llround(std::clamp(*stock, 0.0, MaxQuantity)));
}

bool IsSoundPrice(const QString& price) {
    const std::optional<double> value = web::ReadDecimal(price);
    return value && *value >= 0 && *value <= MaxPrice;
}

QString ShortenAliases(const QString& aliases) {
    if (web::CleanField(aliases).isEmpty()) {
        return aliases;
    }
    const QStringList pieces = aliases.split(u';');
    int total = 0;
    for (const QString& piece : pieces) {
        const qsizetype colon = piece.lastIndexOf(u':');
        if (colon >= 0) {
            total += AnsiWidth(piece.mid(colon + 1));
        }
    }
    if (total <= 250) {
        return aliases;
    }
    const int budget = static_cast<int>(250 / pieces.size());
    QString shortened;
    for (const QString& piece : pieces) {
        const qsizetype colon = piece.lastIndexOf(u':');
        if (colon >= 0) {
            shortened +=
                piece.left(colon) + u':' + CutToAnsiWidth(piece.mid(colon + 1), budget) + u';';
        }
    }
    return shortened;
}

} // namespace copyrun
