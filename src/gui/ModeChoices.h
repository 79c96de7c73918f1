// The entries of the main window's mode box: what the add command collects from the address.
#pragma once

#include "urls/CollectionRun.h"

#include <QStringView>

namespace gui {

struct ModeChoice {
    urls::CollectionMode mode;
    QStringView caption;
    QStringView prompt; ///< what the address box shows once the mode is chosen
};

/// In the box's order.
inline constexpr ModeChoice ModeChoices[] = {
    {urls::CollectionMode::Category, u"商品分类", u"输入店铺分类网址，http://开头"},
    {urls::CollectionMode::Item, u"单件商品", u"输入商品网址，http://开头"},
    {urls::CollectionMode::Shop, u"整个店铺", u"输入店铺首页网址"},
};

} // namespace gui
