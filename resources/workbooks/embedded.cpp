#include "embedded.h"

#include <QFile>

// The resource is compiled into a static library: register it explicitly,
// once, before the first read (a static initialiser alone may be dropped by
// the linker).
static void registraRecursos()
{
    static const bool feito = [] {
        Q_INIT_RESOURCE(embedded_workbooks);
        return true;
    }();
    (void)feito;
}

namespace embedded {

QString Texto_Workbook(const QString& memberName)
{
    registraRecursos();
    if (memberName.isEmpty() || memberName.contains(QLatin1Char('/')))
        return {};
    QFile f(QStringLiteral(":/workbooks/") + memberName + QStringLiteral(".b64"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

} // namespace embedded
