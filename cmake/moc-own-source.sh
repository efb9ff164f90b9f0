#!/bin/sh
# moc-own-source.sh MOC DEFINITIONS PARAMETERS DEPFILE OUTPUT SOURCE
#
# Runs moc on a source file that declares its own QObject classes (a test), first without the include
# folders (DEFINITIONS holds the target's definitions alone), then, where that may not be enough, again
# with them (PARAMETERS: definitions and include folders).
#
# With its include folders moc reads every header the source includes, Qt's among them: about 0.3 s a
# file, over two hundred times a build. A test class's meta-object does not depend on them: moc's own
# keywords (Q_OBJECT, signals, slots, Q_PROPERTY, Q_INVOKABLE) need no header. What a header does
# change is kept on the full run:
# - the source uses a macro that moc has to expand from a header (QML_ELEMENT and the like), declares
#   interfaces or plugin metadata, or asks for an include (Q_MOC_INCLUDE): it is read in full at once;
# - a method or property names a pointer or a type of another class or namespace: moc registers a
#   pointer to a QObject class, and lists another class's meta-object, only when it has read that
#   class from a header. Such a name shows in the output's string table, and the run is repeated.
# A failed first run is repeated too, so moc's own messages are those of the full run.
set -eu
moc=$1 definitions=$2 parameters=$3 depfile=$4 output=$5 source=$6

full() {
    exec "$moc" "@$parameters" --output-dep-file --dep-file-path "$depfile" -o "$output" "$source"
}

if grep -Eq 'QML_[A-Z]|Q_INTERFACES|Q_PLUGIN_METADATA|Q_MOC_INCLUDE|Q_NAMESPACE|Q_DECLARE_INTERFACE' "$source"; then
    full
fi
if ! "$moc" "@$definitions" --output-dep-file --dep-file-path "$depfile" -o "$output" "$source" 2>/dev/null; then
    full
fi
if grep -Eq '"[^"]*(\*|::)[^"]*"' "$output"; then
    full
fi
