// The main window's controls, as a hand-written Ui class holds them. Each carries its window name
// as its object name (in the comment beside it), by which the tests find it.
#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace gui {

class LinkLabel;

struct MainWindowControls {
    QComboBox* modeBox = nullptr;            ///< Combo1
    QLineEdit* addressBox = nullptr;         ///< Text2
    QPushButton* addAddressButton = nullptr; ///< Command7
    QPushButton* importButton = nullptr;     ///< Command2
    LinkLabel* tutorialLink = nullptr;       ///< Label10

    QListView* productList = nullptr;    ///< List1
    QLabel* counterLabel = nullptr;      ///< Label8
    QPushButton* deleteButton = nullptr; ///< Command9
    QPushButton* clearButton = nullptr;  ///< Command11
    QPushButton* exportButton = nullptr; ///< Command3

    QRadioButton* taobaoFormatOption = nullptr; ///< Option3
    QRadioButton* paipaiFormatOption = nullptr; ///< Option2
    QPushButton* csvPathButton = nullptr;       ///< Command14
    QLineEdit* csvPathBox = nullptr;            ///< Text1
    QPushButton* copyRunButton = nullptr;       ///< Command12

    QLabel* progressLine = nullptr; ///< Label6
    /// ProgressBar: products (or list pages, addresses) done of total
    QProgressBar* progressBar = nullptr;
    QProgressBar* pictureBar = nullptr; ///< PictureBar: the pictures of the product in hand
    /// NoteLabel: where a long step stands, and the last product that failed
    QLabel* noteLine = nullptr;
    QPushButton* stopButton = nullptr; ///< StopButton: stops a copy run after the product in hand

    QCheckBox* adjustPriceCheck = nullptr;   ///< Check1
    QLineEdit* pricePercentBox = nullptr;    ///< Text13
    QLineEdit* priceDecimalsBox = nullptr;   ///< Text14
    QCheckBox* unifyStockCheck = nullptr;    ///< Check2
    QLineEdit* stockValueBox = nullptr;      ///< Text15
    QSpinBox* connectionsBox = nullptr;      ///< ConnectionsBox: picture downloads at once
    QCheckBox* removeJdLinksCheck = nullptr; ///< Check8
    QCheckBox* skipDescriptionPicturesCheck = nullptr; ///< Check6
    QCheckBox* watermarkCheck = nullptr;               ///< Check4
    QPushButton* watermarkButton = nullptr;            ///< Command6
    QCheckBox* replacementsCheck = nullptr;            ///< Check5
    QPushButton* replacementsButton = nullptr;         ///< Command4

    QGroupBox* ownShopPanel = nullptr;             ///< Frame8
    QLineEdit* ownShopAddressBox = nullptr;        ///< Text8
    QPushButton* ownShopQueryButton = nullptr;     ///< Command10
    QLineEdit* postageTemplateBox = nullptr;       ///< Text9
    QLineEdit* shopLocationBox = nullptr;          ///< Text12
    QListWidget* shopCategoryList = nullptr;       ///< List2
    QPushButton* chooseCategoriesButton = nullptr; ///< Command13
    QLineEdit* categoryNamesBox = nullptr;         ///< Text10
    QLineEdit* categoryIdsBox = nullptr;           ///< Text11, hidden

    LinkLabel* ownShopTutorialLink = nullptr; ///< Label13
    LinkLabel* upgradeLink = nullptr;         ///< Label5
    LinkLabel* websiteCaption = nullptr;      ///< Label11
    LinkLabel* websiteLink = nullptr;         ///< Label3
    QPushButton* exitButton = nullptr;        ///< Command5
};

} // namespace gui
