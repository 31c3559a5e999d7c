// The window's three regions: the side menu at the left, the content area
// with the panels, and the bottom button bar under the content area.
#include "app/construcao.h"
#include "app/cores.h"
#include "app/tela.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace app {

using namespace construcao;

namespace {

// Font sizes are those of the form, in device-independent pixels; the edits
// and spin boxes share one frame so the panels read as one program.
const char* const kFolhaEstilo = R"(
QLineEdit, QPlainTextEdit {
    background: #FFFFFF; color: #000000;
    border: 1px solid #8C9BAB; border-radius: 4px; padding: 1px 5px;
    selection-background-color: #1E90FF; selection-color: #FFFFFF;
}
QLineEdit { min-height: 24px; }
QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #1E90FF; }
QCheckBox::indicator, QRadioButton::indicator { width: 16px; height: 16px; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QTableView { background: #FFFFFF; gridline-color: #C8D2DC; border: 1px solid #8C9BAB; border-radius: 4px; }
QHeaderView::section { background: #E8EEF5; color: #000080; border: none; border-right: 1px solid #C8D2DC;
                       border-bottom: 1px solid #C8D2DC; padding: 3px 6px; }
)";

} // namespace

void TpTela::Monta_Tela()
{
    setWindowTitle(QStringLiteral("Quantivo"));
    setFont(fonte(15));
    setStyleSheet(QString::fromLatin1(kFolhaEstilo));

    auto* area = cria<QWidget>("Area_Cliente", this);
    area->setAutoFillBackground(true);
    QPalette fundo = area->palette();
    fundo.setColor(QPalette::Window, QColor::fromRgba(cores::Janela));
    area->setPalette(fundo);
    setCentralWidget(area);

    auto* regioes = new QHBoxLayout(area);
    regioes->setContentsMargins(0, 0, 0, 0);
    regioes->setSpacing(0);

    // The screens of the list first: the menu and the bar take their entries and buttons.
    Monta_Telas();
    Monta_Menu();
    regioes->addWidget(Lay_Menu);

    auto* direita = new QVBoxLayout;
    direita->setContentsMargins(0, 0, 0, 0);
    direita->setSpacing(0);
    regioes->addLayout(direita, 1);

    Scroll_Tela = cria<QScrollArea>("Scroll_Tela", area);
    Scroll_Tela->setWidgetResizable(true);
    Scroll_Tela->setFrameShape(QFrame::NoFrame);
    auto* conteudo = cria<QWidget>("Scroll_Tela_Conteudo");
    Scroll_Tela->setWidget(conteudo);
    direita->addWidget(Scroll_Tela, 1);

    Monta_Botoes();
    direita->addWidget(Lay_Botoes);

    // Every panel sits in the same cell: only one shows at a time. The
    // calculators, the settings, saving and the list keep their own size in
    // the middle of the area; the preview and the information fill it, edge
    // to edge (the information keeps its own margins).
    auto* grade = new QGridLayout(conteudo);
    grade->setContentsMargins(0, 0, 0, 0);
    Monta_Price();
    Monta_SAC();
    Monta_Investimento();
    Monta_Analise();
    Monta_Ajuda();
    Monta_Definicoes();
    Monta_Salvar();
    Monta_Recuperar();
    std::vector<QWidget*> centrados{lay_Price, Lay_SAC, Lay_Investimento};
    std::vector<QWidget*> cheios{Lay_Analise, Lay_Ajuda};
    for (const auto& tela : telas_)
        (tela->Ocupa_Area() ? cheios : centrados).push_back(tela->Painel());
    centrados.insert(centrados.end(), {Lay_Definicoes, Lay_Salvar, Lay_Recuperar});
    for (QWidget* centrado : centrados) {
        centrado->setParent(conteudo);
        grade->addWidget(centrado, 0, 0, Qt::AlignCenter);
    }
    for (QWidget* cheio : cheios) {
        cheio->setParent(conteudo);
        grade->addWidget(cheio, 0, 0);
    }
    Nomeia_Telas();

    // Controls drawn through the style sheet take the application's font
    // unless given one, so every input gets the window's font here.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool entrada = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                             qobject_cast<QHeaderView*>(w);
        if (entrada && !w->testAttribute(Qt::WA_SetFont))
            w->setFont(font());
    }
}

} // namespace app
