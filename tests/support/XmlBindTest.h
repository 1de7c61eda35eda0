#pragma once
// Helpers for the tests of the XML document bindings: readable failures and the
// element names of a subtree as the document writes them.
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/Conformance.h"
#include <QDomElement>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace kftest {

inline QStringList childTags(const QDomElement& e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

inline QByteArray fixtureBytes(const QString& relative)
{
    QFile f(QStringLiteral(KF_FIXTURES_DIR "/") + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return f.readAll();
}

// Runs `f` and returns the kind of the BindingError it throws; fails the test
// when it throws nothing.
template <class F>
kf::xmlbind::BindingError::Kind bindingErrorOf(F&& f)
{
    try {
        f();
    } catch (const kf::xmlbind::BindingError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no BindingError";
    return kf::xmlbind::BindingError::Kind::NotAnEntry;
}

} // namespace kftest
