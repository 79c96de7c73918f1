// quillory-cli shop: the own-shop query, and the texts of a category choice.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/VendorParameters.h"
#include "shop/OwnShopChoice.h"
#include "shop/OwnShopQuery.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// 1-based positions such as "1,3"; nothing when a piece is not a whole number from 1 on.
std::optional<QList<int>> ReadPositions(const QString& text) {
    QList<int> positions;
    for (const QString& piece : text.split(u',')) {
        bool ok = false;
        const int position = piece.trimmed().toInt(&ok);
        if (!ok || position < 1) {
            return std::nullopt;
        }
        positions.append(position);
    }
    return positions;
}

} // namespace

int RunShop(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{u"address"_s, u"The own shop's home address."_s, u"URL"_s},
                       {u"choose"_s, u"List positions of the categories to choose."_s, u"1,3"_s}});
    if (const QString problem = ReadArguments(parser, arguments); !problem.isEmpty()) {
        return RefuseCommandLine(u"shop"_s, problem);
    }
    const QString address = parser.value(u"address"_s);
    std::optional<QList<int>> positions;
    if (parser.isSet(u"choose"_s)) {
        positions = ReadPositions(parser.value(u"choose"_s));
        if (!positions) {
            return RefuseCommandLine(u"shop"_s,
                                     u"--choose takes list positions from 1, such as 1,3."_s);
        }
    }
    if (address.isEmpty()) {
        return RefuseCommandLine(u"shop"_s, u"shop needs --address."_s);
    }

    const vendor::VendorParameters vendor = ReadVendorParameters();
    ConsoleFrontend frontend(Out(), Err());
    const shop::OwnShopOutcome outcome = shop::QueryOwnShop(address, vendor.serverFolder, frontend);
    if (!outcome.ran) {
        return Failure;
    }
    for (qsizetype row = 0; row < outcome.categories.size(); ++row) {
        const shop::OwnShopCategory& category = outcome.categories.at(row);
        Out() << row + 1 << u'\t' << category.line << u'\t' << category.id << u'\n';
    }
    Out() << u"shopLocation: "_s << outcome.shopLocation << u'\n';
    if (!positions) {
        return Success;
    }

    QList<int> rows;
    for (const int position : *positions) {
        if (position > outcome.categories.size()) {
            return RefuseCommandLine(
                u"shop"_s, u"--choose: the shop has %1 categories, there is no category %2."_s
                               .arg(outcome.categories.size())
                               .arg(position));
        }
        rows.append(position - 1);
    }
    const shop::CategoryChoice choice = shop::ChooseCategories(outcome.categories, rows);
    Out() << u"shopCategoryNames: "_s << choice.shopCategoryNames << u'\n';
    Out() << u"shopCategoryIds: "_s << choice.shopCategoryIds << u'\n';
    return Success;
}

} // namespace cli
