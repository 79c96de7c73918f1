// quillory-cli shop: the own-shop query, and the texts of a category choice.
#include "app/ConsoleFrontend.h"
#include "app/cli/Cli.h"
#include "app/cli/Commands.h"
#include "app/cli/VendorParameters.h"
#include "shop/OwnShopChoice.h"
#include "shop/OwnShopQuery.h"

using namespace Qt::StringLiterals;

namespace app::cli {

namespace {

// Prints the problem and the usage on standard error, and gives BadCommandLine for each refusal in
// RunShop.
int BadShopArguments(const QString& problem) {
    Err() << problem << u"\nUsage: shop --address URL [--choose 1,3]\n"_s;
    return BadCommandLine;
}

// 1-based positions such as "1,3"; nothing when a piece is not a whole number from 1 on.
std::optional<QList<int>> ReadPositions(const QString& text) {
    QList<int> positions;
    // Each piece is trimmed, so "1, 3" gives [1, 3]; "" splits into one empty piece, which fails
    // toInt; "0,2" fails the lower bound; duplicates are kept.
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
    QString address;
    std::optional<QList<int>> positions;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& option = arguments.at(at);
        // Every option takes a value, so an option given last is refused; a stray word such as
        // "foo bar" is read as an option and refused as unknown.
        if (at + 1 >= arguments.size()) {
            return BadShopArguments(u"%1 needs a value."_s.arg(option));
        }
        const QString value = arguments.at(++at);
        if (option == u"--address"_s) {
            address = value;
        } else if (option == u"--choose"_s) {
            // A later --choose replaces the positions of an earlier one.
            positions = ReadPositions(value);
            if (!positions) {
                return BadShopArguments(u"--choose takes list positions from 1, such as 1,3."_s);
            }
        } else {
            return BadShopArguments(u"Unknown option %1."_s.arg(option));
        }
    }
    if (address.isEmpty()) {
        return BadShopArguments(u"shop needs --address."_s);
    }

    const VendorParameters vendor = ReadVendorParameters();
    ConsoleFrontend frontend;
    // The query goes to the given address with the server folder from the vendor's parameters;
    // when it did not run, nothing is printed and the exit is Failure.
    const shop::OwnShopOutcome outcome = shop::QueryOwnShop(address, vendor.serverFolder, frontend);
    if (!outcome.ran) {
        return Failure;
    }
    for (qsizetype row = 0; row < outcome.categories.size(); ++row) {
        const shop::OwnShopCategory& category = outcome.categories.at(row);
        // Rows are numbered from 1, so the printed numbers are the positions --choose takes.
        Out() << row + 1 << u'\t' << category.line << u'\t' << category.id << u'\n';
    }
    Out() << u"shopLocation: "_s << outcome.shopLocation << u'\n';
    // Without --choose, the category list and the location are the whole output.
    if (!positions) {
        return Success;
    }

    QList<int> rows;
    for (const int position : *positions) {
        // Positions can only be checked once the shop has answered: with 3 categories, --choose 4
        // is refused here, after the list is printed.
        if (position > outcome.categories.size()) {
            Err() << u"--choose: the shop has %1 categories, there is no category %2.\n"_s
                         .arg(outcome.categories.size())
                         .arg(position);
            return BadCommandLine;
        }
        // ChooseCategories takes 0-based rows, so position 1 becomes row 0.
        rows.append(position - 1);
    }
    const shop::CategoryChoice choice = shop::ChooseCategories(outcome.categories, rows);
    Out() << u"shopCategoryNames: "_s << choice.shopCategoryNames << u'\n';
    Out() << u"shopCategoryIds: "_s << choice.shopCategoryIds << u'\n';
    return Success;
}

} // namespace app::cli
