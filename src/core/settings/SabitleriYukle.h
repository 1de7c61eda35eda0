#pragma once
#include "integrator/service/UretimAdresi.h"

#include <QString>

// Loading of the settings row FTSABIT into the data module.
namespace kf {

// The integrator's addresses: a new settings row starts on the test service;
// the column's database default is the production service.
inline QString turkkepTestAdresi() { return QStringLiteral("http://efinttestws.turkkep.com.tr/EFaturaEntegrasyon2.asmx"); }
inline QString turkkepCanliAdresi() { return QString::fromLatin1(integrator::kEFaturaVarsayilanAdres); }

// Creates the row with its defaults when FTSABIT is empty, repairs a few empty
// values, copies the settings into DM1's settings mirror (`Sabit`) and takes LOKASYONADI and
// DOMAINUSERKULLANILACAK from the customs application's SABITLER.
// Database errors reach the caller (DbError).
void SabitleriYukle();

} // namespace kf
