#pragma once
// Reading and writing whole files in tests, failing the test when the file
// system refuses.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

namespace testes {

inline QByteArray le_arquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

inline void grava_arquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(conteudo), conteudo.size());
}

// `tamanho` bytes of a fixed pseudo-random sequence: a damaged file.
inline QByteArray bytes_aleatorios(qsizetype tamanho, quint32 semente)
{
    QByteArray bytes(tamanho, '\0');
    QRandomGenerator gerador(semente);
    for (char& b : bytes)
        b = char(gerador.bounded(256));
    return bytes;
}

} // namespace testes
