// The checks the option fields run on every change, as messages the user is shown.
#include "app/OptionChecks.h"

#include "web/Numbers.h"

using namespace Qt::StringLiterals;

namespace app {

QString PricePercentProblem(const QString& text) {
    if (!web::ReadDecimal(text)) {
        return u"请输入1至100之间的数字"_s;
    }
    return web::IsWholeNumberWithin(text, 1, 1000000) ? QString() : u"请输入1至1000000之间的数字"_s;
}

QString PriceDecimalsProblem(const QString& text) {
    return web::IsWholeNumberWithin(text, 1, 5) ? QString() : u"请输入1至5之间的数字"_s;
}

QString StockValueProblem(const QString& text) {
    return web::ReadDecimal(text) ? QString() : u"请输入数字"_s;
}

QString CsvPathProblem(const QString& text) {
    return text.endsWith(u".csv"_s) ? QString() : u"文件名要‘.csv’为扩展名"_s;
}

} // namespace app
