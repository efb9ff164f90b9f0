#include "viewers/VMVideoPlayerViewModel.h"

VMVideoPlayerViewModel::VMVideoPlayerViewModel(QObject *parent)
    : FileVideoPlayerModel(std::make_unique<VimeoFileSeekLock>(), parent)
{
}
