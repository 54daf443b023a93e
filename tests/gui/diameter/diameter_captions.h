#pragma once

#include <QString>

namespace gasline::testing {

// Captions of the diameter page's controls, which are also their accessible names. The velocity
// page's flow and result fields carry the same captions (its pressure field does not).
inline const QString kCategory = QStringLiteral("Категория сети");
inline const QString kMaterial = QStringLiteral("Материал газопровода");
inline const QString kAllowableLoss = QStringLiteral("Допустимые потери давления в сети");
inline const QString kPressure = QStringLiteral("Усредненное давление газа, абсолютное в сети");
inline const QString kFlow = QStringLiteral("Расход газа при нормальных условиях (нм3/час)");
inline const QString kLength = QStringLiteral("Длина газопровода (м)");
inline const QString kDensity = QStringLiteral("Плотность газа в стандартных условиях (кг/м3)");
inline const QString kDesignDiameter = QStringLiteral("Расчетный диаметр (мм)");
inline const QString kStandardDiameter = QStringLiteral("Стандарт. диаметр (мм)");
inline const QString kSpecificLoss = QStringLiteral("Удельные потери (Па/м)");
inline const QString kVelocity = QStringLiteral("Скорость газа (м/сек)");
inline const QString kReynolds = QStringLiteral("Число Рейнольдса");
inline const QString kPressureDrop = QStringLiteral("Падение давления на расч. длине газ-да (Па)");

} // namespace gasline::testing
