// quillory-cli shop: the own-shop query, and the texts of a category choice.
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/ConsoleFrontend.h"
#include "cli/ProxyCheck.h"
#include "cli/VendorParameters.h"
#include "shop/OwnShopChoice.h"
#include "shop/OwnShopQuery.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// 1-based positions such as "1,3"; nothing when a piece is not a whole number from 1 on.
std::optional<QList<int>> ReadPositions(const QString& text) {
    // Splits on commas and trims each piece, so " 1, 3" gives {1, 3}. An empty text or an empty
    // piece such as "1,,3" fails toInt and refuses the whole list. Duplicates are kept.
    QList<int> positions;
    for (const QString& piece : text.split(u',')) {
        bool ok = false;
        const int position = piece.trimmed().toInt(&ok);
        // A zero or negative piece, as in "0,2", refuses the whole list, so callers get only
        // positions of 1 or more.
        if (!ok || position < 1) {
            return std::nullopt;
        }
        positions.append(position);
    }
    return positions;
}

QList<QCommandLineOption> ShopOptions() {
    // Without a default value, --address reads as empty when it is not given, which RunShop
    // refuses.
    return {{u"address"_s, u"The own shop's home address."_s, u"URL"_s},
            {u"choose"_s,
             u"List positions of the categories to choose; prints the texts that copy's "
             u"--category-names and --category-ids take."_s,
             u"1,3"_s}};
}

int RunShop(const QCommandLineParser& parser) {
    const QString address = parser.value(u"address"_s);
    std::optional<QList<int>> positions;
    // The form of --choose is checked before --address and before any request, so a bad list is
    // refused without touching the network.
    if (parser.isSet(u"choose"_s)) {
        positions = ReadPositions(parser.value(u"choose"_s));
        if (!positions) {
            return RefuseCommandLine(ShopCommand,
                                     u"--choose takes list positions from 1, such as 1,3."_s);
        }
    }
    if (address.isEmpty()) {
        return RefuseCommandLine(ShopCommand, u"shop needs --address."_s);
    }
    if (!ProxyAnswers()) {
        return Failure;
    }

    const vendor::VendorParameters vendor = ReadVendorParameters();
    ConsoleFrontend frontend(Out(), Err());
    const shop::OwnShopOutcome outcome = shop::QueryOwnShop(address, vendor.serverFolder, frontend);
    // When the query could not run, only the exit code is set here.
    if (!outcome.ran) {
        return Failure;
    }
    // A page with neither categories nor a location is taken as some other page, not an own shop's
    // home page.
    if (outcome.categories.isEmpty() && outcome.shopLocation.isEmpty()) {
        Err() << u"%1 is not an own shop's home page: it shows no shop categories and no "
                 u"location.\n"_s.arg(address);
        return Failure;
    }
    for (qsizetype row = 0; row < outcome.categories.size(); ++row) {
        const shop::OwnShopCategory& category = outcome.categories.at(row);
        // Rows are numbered from 1, as --choose counts them; the columns are separated by tabs.
        Out() << row + 1 << u'\t' << category.line << u'\t' << category.id << u'\n';
    }
    Out() << u"shopLocation: "_s << outcome.shopLocation << u'\n';
    if (!positions) {
        return Success;
    }

    QList<int> rows;
    for (const int position : *positions) {
        // The upper bound is known only after the query. With 3 categories, "--choose 2,4" is
        // refused at 4, after the list has already been printed.
        if (position > outcome.categories.size()) {
            return RefuseCommandLine(
                ShopCommand, u"--choose: the shop has %1 categories, there is no category %2."_s
                                 .arg(outcome.categories.size())
                                 .arg(position));
        }
        // Converts to 0-based rows, so "1,3" becomes rows {0, 2}.
        rows.append(position - 1);
    }
    const shop::CategoryChoice choice = shop::ChooseCategories(outcome.categories, rows);
    Out() << u"shopCategoryNames: "_s << choice.shopCategoryNames << u'\n';
    Out() << u"shopCategoryIds: "_s << choice.shopCategoryIds << u'\n';
    return Success;
}

} // namespace

// Takes no plain arguments; --address is checked in RunShop, not by the parser.
const Command ShopCommand{u"shop",
                          u"shop --address URL [--choose 1,3]",
                          u"Reads your own shop's categories and location.",
                          &ShopOptions,
                          nullptr,
                          0,
                          0,
                          &RunShop};

} // namespace cli
