// Qt's own texts in the windows (message-box buttons, file and colour dialogs, the context menus
// of text boxes) in Chinese, like every text of the program.
#pragma once

class QCoreApplication;

namespace gui {

/// Installs Qt's Chinese translations for application: qtbase_zh_CN.qm from the "translations"
/// folder beside the program (where a build that ships them puts it), otherwise from the system's
/// Qt translations. False when neither holds it; Qt's texts then stay English.
bool InstallQtTranslations(QCoreApplication& application);

} // namespace gui
