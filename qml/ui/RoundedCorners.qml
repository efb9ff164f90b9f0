import QtQuick

// The same shape as RoundedCorner under its other name.
RoundedCorner {
}
