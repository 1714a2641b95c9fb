#pragma once

#include <QStringList>

// The item texts of the main window's pick-only lists, in list order. A file names a choice by its
// item text; the calculation reads the surface, the method and the division by their index. The
// surface and method items are the stored Ukrainian values (texts/CoreTexts.h names them in the
// run's language).
namespace InputLists {

// Surface kind list: index 0 external, 1 internal.
QStringList SurfaceItems();
// Tool positioning methods: the dial, the indicator stop, the rigid stop.
QStringList MethodItems();
// Divisions of the positioning device for a method index; empty for the rigid stop (the list is
// hidden then) and for no method.
QStringList DivisionItems(int methodIndex);

} // namespace InputLists
