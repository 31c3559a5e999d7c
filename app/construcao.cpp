/*
 * Creates the form's labels, panels, calculator rows and colour strips with a shared font and
 * colour handling. Every widget comes from cria, so each one gets its form name as objectName.
 */
#include "app/construcao.h"

#include "app/cores.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace app::construcao {

namespace {
constexpr int kTamanhoTitulo = 18;
constexpr int kTamanhoResultado = 16;
constexpr int kAlturaLinha = 40;
} // namespace

QFont fonte(int pixels, QFont::Weight peso)
{
    QFont f;
    // The families are tried in order, so the font falls back where Segoe UI is missing.
    f.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setWeight(peso);
    return f;
}

void cor_texto(QWidget* w, QRgb cor)
{
    QPalette p = w->palette();
    // WindowText colours labels and Text colours editable text, so the one colour serves both
    // kinds of widget.
    p.setColor(QPalette::WindowText, QColor::fromRgba(cor));
    p.setColor(QPalette::Text, QColor::fromRgba(cor));
    w->setPalette(p);
}

QLabel* rotulo(const char* nome, const QString& texto, int pixels, QRgb cor, QWidget* parent)
{
    auto* l = cria<QLabel>(nome, texto, parent);
    l->setFont(fonte(pixels));
    cor_texto(l, cor);
    return l;
}

Painel painel(const char* nome, const char* nome_fundo, QRgb fundo, QRgb borda, const char* nome_titulo,
              const QString& titulo, QWidget* parent)
{
    Painel p;
    p.layout = cria<QWidget>(nome, parent);
    auto* externo = new QVBoxLayout(p.layout);
    // With zero margins, the background rectangle fills the outer widget.
    externo->setContentsMargins(0, 0, 0, 0);
    p.fundo = cria<Retangulo>(nome_fundo, p.layout, QColor::fromRgba(fundo), QColor::fromRgba(borda), 12);
    externo->addWidget(p.fundo);
    p.corpo = new QVBoxLayout(p.fundo);
    p.corpo->setContentsMargins(5, 4, 5, 5);
    p.corpo->setSpacing(4);
    // The title is created only when nome_titulo is not null. Otherwise titulo stays null.
    if (nome_titulo) {
        p.titulo = rotulo(nome_titulo, titulo, kTamanhoTitulo, cores::Branco, p.fundo);
        p.titulo->setFont(fonte(kTamanhoTitulo, QFont::DemiBold));
        p.titulo->setAlignment(Qt::AlignCenter);
        p.titulo->setContentsMargins(5, 2, 5, 4);
        p.corpo->addWidget(p.titulo);
    }
    return p;
}

Linha linha(const char* nome, QRgb cor, const char* nome_resultado, QWidget* parent)
{
    Linha l;
    l.fundo = cria<Retangulo>(nome, parent, QColor::fromRgba(cor), QColor(Qt::transparent), 4);
    // Every calculator row has the same fixed height of 40 pixels.
    l.fundo->setFixedHeight(kAlturaLinha);
    l.entradas = new QHBoxLayout(l.fundo);
    l.entradas->setContentsMargins(8, 3, 8, 3);
    l.entradas->setSpacing(6);
    if (nome_resultado) {
        l.resultado = rotulo_resultado(nome_resultado, l.fundo);
        l.fundo->setCobertura(l.resultado);
    }
    return l;
}

RotuloResultado* rotulo_resultado(const char* nome, QWidget* parent)
{
    auto* l = cria<RotuloResultado>(nome, parent);
    l->setFont(fonte(kTamanhoResultado));
    cor_texto(l, cores::Navy);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setContentsMargins(0, 0, 15, 0);
    // The result label lets mouse events through to the inputs under it, and it stays hidden until
    // something shows it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

Retangulo* faixa(const char* nome, QRgb cor, int altura, QWidget* parent)
{
    auto* r = cria<Retangulo>(nome, parent, QColor::fromRgba(cor), QColor(Qt::transparent), 6);
    // A height of 0 or less leaves the strip's height to its layout.
    if (altura > 0)
        r->setFixedHeight(altura);
    return r;
}

} // namespace app::construcao
