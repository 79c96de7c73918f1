// What the progress line and the closing message say when a copy run ends or stops.
#include "copyrun/RunEndTexts.h"

using namespace Qt::StringLiterals;

namespace copyrun {

void ShowStop(const CopyRunSummary& summary, const RunOutput& output, app::Frontend& frontend) {
    frontend.setProgress(
        u"下载已停止,共%1个，成功下载%2个，下载失败%3个，未处理%4个"_s.arg(summary.total)
            .arg(summary.copied)
            .arg(summary.failed)
            .arg(summary.unhandled));
    // The reason is chosen in this order: JD's verification page, then consecutive unanswered
    // product pages, then, when summary.stopped is false, the write failure whose path and reason
    // output holds; otherwise the short stop text stays.
    QString stopped = u"下载已停止。"_s;
    if (summary.blocked) {
        stopped = u"京东要求登录或输入验证码，下载已停止，请过一段时间再继续下载。"_s;
    } else if (summary.unreachable) {
        stopped = u"连续%1个商品的页面没有回应，网络或京东无法连接，下载已停止。请检查网络，"
                  u"稍后再继续下载。"_s.arg(UnansweredProductsToStop);
    } else if (!summary.stopped) {
        stopped = u"无法写入%1（%2），下载已停止。"_s.arg(output.failedPath(), output.failure());
    }
    // A stopped run names the file RunFolders calls remainingList, any other the failure list.
    const QString list =
        summary.stopped ? u"未处理的商品网址.txt"_s : u"未下载成功的商品网址.txt"_s;
    // When unlisted is zero every unhandled address reached the list and can be imported again;
    // otherwise the message counts those that could not be written.
    if (summary.unlisted == 0) {
        frontend.showMessage(stopped +
                             u"未处理的%1个商品网址已写入%2，可用‘导入网址’重新导入"_s.arg(
                                 QString::number(summary.unhandled), list));
    } else {
        frontend.showMessage(stopped + u"另有%1个商品没有处理，也没能写入%2"_s.arg(
                                           QString::number(summary.unlisted), list));
    }
}

void ShowEnd(const CopyRunSummary& summary, app::Frontend& frontend) {
    frontend.setProgress(u"下载完成,共下载%1个，成功下载%2个，下载失败%3个"_s.arg(summary.total)
                             .arg(summary.copied)
                             .arg(summary.failed));
    // The closing message depends only on the failures: any at all point the user to the failure
    // list.
    if (summary.failed == 0) {
        frontend.showMessage(u"下载完成。"_s);
    } else {
        frontend.showMessage(
            u"有部分商品没有下载成功，请到：未下载成功的商品网址.txt查看，可用‘导入网址’重新导入"_s);
    }
}

} // namespace copyrun
