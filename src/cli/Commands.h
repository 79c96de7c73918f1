// The commands of quillory-cli; each takes the arguments after its name.
#pragma once

#include <QStringList>

namespace cli {

struct Command {
    const char16_t* name;
    const char16_t* synopsis; ///< one usage line
    int (*run)(const QStringList& arguments);
};

int RunVendor(const QStringList& arguments);
int RunImport(const QStringList& arguments);
int RunItem(const QStringList& arguments);
int RunCollect(const QStringList& arguments);
int RunShop(const QStringList& arguments);
int RunCopy(const QStringList& arguments);

} // namespace cli
