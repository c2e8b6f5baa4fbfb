// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#pragma once

// The vCard library's headers come before Qt's: GLib names a member "signals", which Qt
// defines as a keyword.
#include <libebook-contacts/libebook-contacts.h>

#include <QCoreApplication>
#include <optional>

// The functions the codec calls: the vCard library's, and that of GObject, which it brings.
#define ZD_VCARD_FUNCTIONS(X)                                                                      \
    X(g_object_unref)                                                                              \
    X(e_vcard_new)                                                                                 \
    X(e_vcard_new_from_string)                                                                     \
    X(e_vcard_get_attributes)                                                                      \
    X(e_vcard_append_attribute)                                                                    \
    X(e_vcard_to_string)                                                                           \
    X(e_vcard_attribute_new)                                                                       \
    X(e_vcard_attribute_get_name)                                                                  \
    X(e_vcard_attribute_get_group)                                                                 \
    X(e_vcard_attribute_get_values)                                                                \
    X(e_vcard_attribute_get_param)                                                                 \
    X(e_vcard_attribute_has_type)                                                                  \
    X(e_vcard_attribute_add_value)                                                                 \
    X(e_vcard_attribute_add_param)                                                                 \
    X(e_vcard_attribute_add_param_with_value)                                                      \
    X(e_vcard_attribute_param_new)                                                                 \
    X(e_vcard_attribute_param_add_value)

namespace interop {

// The vCard library, loaded the first time a card is read or written instead of with the
// program: it brings some forty libraries of its own, whose loading would slow every start.
class VCardLibrary {
    Q_DECLARE_TR_FUNCTIONS(VCardLibrary)
public:
    // The library's functions, or none when it cannot be loaded.
    static const VCardLibrary* load();
    // Why it cannot be loaded, or nothing.
    static std::optional<QString> loadFailure();

#define ZD_VCARD_MEMBER(name) decltype(&::name) name = nullptr;
    ZD_VCARD_FUNCTIONS(ZD_VCARD_MEMBER)
#undef ZD_VCARD_MEMBER
};

} // namespace interop
