#pragma once

#include "viewers/FileVideoPlayerModel.h"

// The video-service file player (a direct file link of the video service): no header of ours goes
// with its requests, and its seek rules send a refused target back to the last observed position.
class VMVideoPlayerViewModel : public FileVideoPlayerModel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VMVideoPlayerViewModel(QObject *parent = nullptr);
};
