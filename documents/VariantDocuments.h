#pragma once

#include "core/Report.h"
#include "core/Variants.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// The documents of a class's exercise variants, laid out as the protocol is: a task sheet per
// variant and the answer key with the worked solution of every variant.

// One variant with what the program computes for it.
struct VariantSolution {
    variants::Variant variant;
    QString label;    // "07": the number as the file names write it
    QString surface;  // the surface list's item, in the run's language
    QString method;   // the method list's item, in the run's language
    QString division; // the division list's item text; empty for the rigid stop
    Report report;    // of the variant computed with a placeholder name
};

// The task sheet of one variant as HTML: its number and the seed, the given data, what to compute.
QString TaskSheetHtml(const VariantSolution& solution, int count, std::uint64_t seed);
// The answer key as HTML: a block per variant, each on a page of its own.
QString AnswerKeyHtml(const QList<VariantSolution>& solutions, std::uint64_t seed);

// A document of the program as PDF bytes, the same bytes for the same document on every run: the
// PDF's creation date is a fixed one. Empty when nothing could be painted.
QByteArray ReproduciblePdf(const QString& title, const QString& html);
