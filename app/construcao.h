#pragma once
// Small builders shared by the panels of the form: every control is created
// with its form name as objectName, fonts are given in pixels, colours as the
// look's ARGB values.
#include "app/retangulo.h"
#include "app/rotulo_resultado.h"

#include <QColor>
#include <QLabel>
#include <utility>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace app::construcao {

template <class W, class... Args> W* cria(const char* nome, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The program's font: Segoe UI where it exists, its nearest relatives elsewhere.
QFont fonte(int pixels, QFont::Weight peso = QFont::Normal);
void cor_texto(QWidget* w, QRgb cor);
QLabel* rotulo(const char* nome, const QString& texto, int pixels, QRgb cor, QWidget* parent);

// A content panel: a transparent layout filled by its background rectangle,
// with the white title at the top; `corpo` receives the rows.
struct Painel {
    QWidget* layout = nullptr;
    Retangulo* fundo = nullptr;
    QLabel* titulo = nullptr;
    QVBoxLayout* corpo = nullptr;
};
Painel painel(const char* nome, const char* nome_fundo, QRgb fundo, QRgb borda, const char* nome_titulo,
              const QString& titulo, QWidget* parent);

// A row of a calculator: the inputs from left to right in `entradas`, and a
// result label lying over the whole row, right-aligned, that lets clicks
// through to the controls below it (its caption is the builder's to set).
struct Linha {
    Retangulo* fundo = nullptr;
    QHBoxLayout* entradas = nullptr;
    RotuloResultado* resultado = nullptr;
};
Linha linha(const char* nome, QRgb cor, const char* nome_resultado, QWidget* parent);
RotuloResultado* rotulo_resultado(const char* nome, QWidget* parent);

// A strip of colour that carries a banner or a title.
Retangulo* faixa(const char* nome, QRgb cor, int altura, QWidget* parent);

} // namespace app::construcao
