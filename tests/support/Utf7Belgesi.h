#pragma once
// A document as UTF-7 writes it, its declaration saying so: "<" and ">" become
// "+ADw-" and "+AD4-", the rest (ASCII) stands as it is. An XML reader that
// honours the declaration reads the markup; a pass that walks the bytes sees
// none of it.
#include <QByteArray>

namespace kf::test {

inline QByteArray utf7Belgesi(QByteArray xml)
{
    xml.replace('+', "+-").replace('<', "+ADw-").replace('>', "+AD4-");
    return R"(<?xml version="1.0" encoding="UTF-7"?>)" + xml;
}

} // namespace kf::test
