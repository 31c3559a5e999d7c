#include "pagina.h"

#include "calc/fabricante.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

namespace manual {

namespace {

constexpr double kLargura = 210, kAltura = 297;  // A4
constexpr double kLateral = 20, kTopo = 24, kBase = 22;
constexpr int kResolucao = 300;
const QColor kCinza(0x6B, 0x6B, 0x6B);

QFont fonte_margem()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(11);
    return f;
}

} // namespace

double mm(double milimetros)
{
    return milimetros * 96.0 / 25.4;
}

QSizeF Area_Texto()
{
    return {mm(kLargura - 2 * kLateral), mm(kAltura - kTopo - kBase)};
}

std::vector<Capitulo> Capitulos(QTextDocument& doc)
{
    doc.setPageSize(Area_Texto());
    const double altura = Area_Texto().height();
    std::vector<Capitulo> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 1)
            continue;
        // A chapter opens with a page break: its first line, not the block's
        // top (which may still lie on the page before), tells the page.
        const QTextLayout* linhas = b.layout();
        double y = doc.documentLayout()->blockBoundingRect(b).top();
        if (linhas && linhas->lineCount() > 0)
            y = linhas->position().y() + linhas->lineAt(0).y();
        // The layout works in 64ths of a pixel, so a page may start a hair
        // before its exact height.
        out.push_back({b.text(), static_cast<int>((y + 1) / altura) + 1});
    }
    return out;
}

void Grava_Pdf(QTextDocument& doc, const QString& titulo, QIODevice& saida)
{
    const std::vector<Capitulo> capitulos = Capitulos(doc);
    const QSizeF area = Area_Texto();
    const int paginas = doc.pageCount();

    QPdfWriter pdf(&saida);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(kResolucao);
    pdf.setTitle(titulo);
    pdf.setCreator(calc::fabricante::Programa + QStringLiteral(" ") + calc::fabricante::Versao);

    QPainter p(&pdf);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double escala = kResolucao / 96.0;
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            pdf.newPage();
        p.save();
        p.scale(escala, escala);

        // The cover carries neither head nor foot.
        if (i > 0) {
            QString capitulo;
            for (const Capitulo& c : capitulos)
                if (c.pagina <= i + 1)
                    capitulo = c.titulo;
            p.setFont(fonte_margem());
            p.setPen(kCinza);
            const QRectF cabeca(mm(kLateral), mm(12), area.width(), mm(6));
            p.drawText(cabeca, Qt::AlignLeft | Qt::AlignBottom, titulo);
            p.drawText(cabeca, Qt::AlignRight | Qt::AlignBottom, capitulo);
            p.setPen(QPen(kCinza, 0.5));
            p.drawLine(QPointF(mm(kLateral), mm(19)), QPointF(mm(kLateral) + area.width(), mm(19)));
            p.setPen(kCinza);
            const QRectF pe(mm(kLateral), mm(kAltura - 14), area.width(), mm(6));
            p.drawText(pe, Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
        }

        p.translate(mm(kLateral), mm(kTopo) - i * area.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        // A picture moved to the next page may start a hair above it; the
        // last pixel of a page is never text, so it is left out.
        ctx.clip = QRectF(0, i * area.height(), area.width(), area.height() - 1);
        p.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
    }
}

} // namespace manual
