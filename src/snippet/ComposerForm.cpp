#include "snippet/ComposerForm.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/ComposerLinks.h"

#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace {

QVariantMap composerRow(const QString &kind, const QString &title, const QVariant &element = QVariant())
{
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("title"), title},
            {QStringLiteral("element"), element}};
}

bool composerSelectable(const QVariant &entry)
{
    const QString kind = entry.toMap().value(QStringLiteral("kind")).toString();
    return kind == QLatin1String("group") || kind == QLatin1String("team");
}

} // namespace

ComposerForm::ComposerForm(QObject *parent)
    : QObject(parent), m_topics(new OnlySelectableChipViewModel(this)),
      m_audience(new GroupAndTeamsChipViewModel(this)), m_images(new ComposerImages(this))
{
    connect(m_topics, &ChipFieldModel::inputTextChanged, this, [this] {
        m_topicHighlight = topicRows().isEmpty() && !newTopicShown() ? -1 : 0;
        emit topicRowsChanged();
        emit flagsChanged();
    });
    connect(m_topics, &ChipFieldModel::tempTagsChanged, this, [this] { limitTag(tagLimit); });
    connect(m_audience, &ChipFieldModel::inputTextChanged, this, [this] {
        const QVariantList rows = groupRows();
        m_groupHighlight = -1;
        for (qsizetype i = 0; i < rows.size() && m_groupHighlight < 0; ++i)
            if (composerSelectable(rows.at(i)))
                m_groupHighlight = int(i);
        emit groupRowsChanged();
        emit flagsChanged();
    });
    connect(m_audience, &ChipFieldModel::tempTagsChanged, this, [this] { limitGroupTag(tagLimit); });
    connect(m_images, &ComposerImages::countChanged, this, &ComposerForm::imageCountWatch);
    connect(m_images, &ComposerImages::imagesChanged, this, &ComposerForm::attachmentsChanged);
}

int ComposerForm::graphemeCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QList<Department> ComposerForm::matchingTopics(const QList<Department> &topics, const QString &typed)
{
    const QLocale locale = currentLocale();
    const QString wanted = locale.toLower(typed);
    QList<Department> found;
    for (const Department &topic : topics)
        if (locale.toLower(topic.name).contains(wanted))
            found.append(topic);
    return found;
}

QList<GroupTeam> ComposerForm::matchingGroups(const QList<GroupTeam> &groups, const QString &typed)
{
    const QLocale locale = currentLocale();
    const QString wanted = locale.toLower(typed);
    QList<GroupTeam> found;
    for (const GroupTeam &group : groups)
        if (locale.toLower(group.name).contains(wanted))
            found.append(group);
    return found;
}

QVariantList ComposerForm::groupRowsFor(const QList<GroupTeam> &groups, const QString &typed)
{
    QVariantList rows;
    if (typed.isEmpty())
        return rows;
    const QList<GroupTeam> matching = matchingGroups(groups, typed);
    for (const QString &type : {QStringLiteral("group"), QStringLiteral("team")}) {
        bool headed = false;
        for (const GroupTeam &item : matching) {
            if (item.type != type)
                continue;
            if (!headed) {
                //% "Organizational units"
                rows.append(composerRow(type + QStringLiteral("sHeading"), type == QLatin1String("group")
                                                                               ? qtTrId("0rganizationalUUnit")
                                                                               //% "Learning groups"
                                                                               : qtTrId("learningGrps")));
                headed = true;
            }
            rows.append(composerRow(type, item.name, QVariant::fromValue(item)));
        }
    }
    if (matching.isEmpty() && !groups.isEmpty())
        rows.append(composerRow(QStringLiteral("noResult"), qtTrId("noRresultsFound")));
    return rows;
}

QString ComposerForm::audienceFootnoteFor(bool chosen, bool groupsExist, const QString &typed)
{
    if (chosen && typed.isEmpty())
        return QStringLiteral("snippetAvailable");
    if (!groupsExist && !typed.isEmpty())
        return QStringLiteral("notManagingGroups");
    return QString();
}

void ComposerForm::setAddSnippetVm(AddSnippetTagVM *vm)
{
    if (m_vm == vm)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_vmConnections))
        disconnect(connection);
    m_vmConnections.clear();
    m_vm = vm;
    if (m_vm) {
        const auto topicsOffered = [this] {
            m_topics->setAllTags(m_vm->allTags());
            emit topicRowsChanged();
        };
        const auto groupsOffered = [this] {
            m_audience->setAllTags(m_vm->groupAndTeams());
            emit groupRowsChanged();
            emit flagsChanged();
        };
        m_vmConnections = {connect(m_vm, &AddSnippetTagVM::allTagsChanged, this, topicsOffered),
                           connect(m_vm, &AddSnippetTagVM::groupAndTeamsChanged, this, groupsOffered),
                           connect(m_vm, &AddSnippetTagVM::dismissPage, this,
                                   [this](bool dismiss) {
                                       if (!dismiss)
                                           return;
                                       emit posted();
                                       if (m_closing)
                                           return;
                                       m_closing = true;
                                       Clock::shared().singleShot(closeDelay, this,
                                                                  [this] { emit closeRequested(); });
                                   }),
                           connect(m_vm, &AddSnippetTagVM::postFailed, this, [this](const QString &message) {
                               setLoadingAPI(false);
                               showToast(message);
                           })};
        topicsOffered();
        groupsOffered();
    }
    emit addSnippetVmChanged();
}

void ComposerForm::setShareExtension(ShareExtensionResponse *share)
{
    if (m_share == share)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_shareConnections))
        disconnect(connection);
    m_shareConnections.clear();
    m_share = share;
    followShare();
    emit shareExtensionChanged();
}

void ComposerForm::followShare()
{
    if (!m_share)
        return;
    m_shareConnections = {
        connect(m_share, &ShareExtensionResponse::sharedTextChanged, this, &ComposerForm::prefillText),
        connect(m_share, &ShareExtensionResponse::sharedUrlChanged, this, &ComposerForm::prefillUrl),
        connect(m_share, &ShareExtensionResponse::sharedImageChanged, this, &ComposerForm::prefillImages)};
    // Each delivers what it holds now first.
    prefillText();
    prefillUrl();
    prefillImages();
}

void ComposerForm::prefillText()
{
    // An empty hand-over leaves the text empty: the placeholder is drawn, never typed in.
    setTextInput(m_share->sharedText());
}

void ComposerForm::prefillUrl()
{
    if (m_share->sharedUrl())
        setVideoUploadSheet(true);
}

void ComposerForm::prefillImages()
{
    if (m_share->sharedImage())
        m_images->replace(*m_share->sharedImage());
}

void ComposerForm::setTextInput(const QString &text)
{
    if (m_textInput == text)
        return;
    m_textInput = text;
    emit textChanged();
    limitText(m_textLimit);
}

void ComposerForm::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit flagsChanged();
}

void ComposerForm::limitText(int upper)
{
    const int count = characterCount();
    if (count > upper) {
        setFlag(m_textFlag, true);
        setFlag(m_textValidation, false);
    }
    if (m_textInput.isEmpty()) {
        setFlag(m_textFlag, false);
        return;
    }
    if (count <= upper) {
        setFlag(m_textFlag, false);
        setFlag(m_textValidation, false);
    }
}

void ComposerForm::limitTag(int limit)
{
    const int count = tagCount();
    if (count > limit) {
        setFlag(m_tagFlag, true);
        setFlag(m_tagValidation, false);
    }
    if (count == 0) {
        setFlag(m_tagFlag, false);
    } else if (count <= limit) {
        setFlag(m_tagFlag, false);
        setFlag(m_tagValidation, false);
    }
    emit flagsChanged();
}

void ComposerForm::limitGroupTag(int limit)
{
    const int count = groupTagCount();
    if (count > limit) {
        setFlag(m_groupTagFlag, true);
        setFlag(m_groupTagValidation, false);
    }
    if (count == 0) {
        setFlag(m_groupTagFlag, false);
    } else if (count <= limit) {
        setFlag(m_groupTagFlag, false);
        setFlag(m_groupTagValidation, false);
    }
    emit flagsChanged();
}

QString ComposerForm::topicMessage() const
{
    if (m_tagFlag)
        return QStringLiteral("tagLimit");
    if (m_tagValidation && inputTag().isEmpty())
        return QStringLiteral("requiredField");
    return QString();
}

QVariantList ComposerForm::topicRows() const
{
    QVariantList rows;
    if (!m_vm || inputTag().isEmpty())
        return rows;
    for (const Department &topic : matchingTopics(m_vm->allTags(), inputTag()))
        rows.append(composerRow(QStringLiteral("topic"), topic.name, QVariant::fromValue(topic)));
    return rows;
}

bool ComposerForm::newTopicShown() const
{
    return m_vm && !inputTag().isEmpty() && !m_vm->checkDuplicates(inputTag());
}

QString ComposerForm::newTopicName() const
{
    return m_vm ? m_vm->removeUID(inputTag()) : inputTag();
}

bool ComposerForm::topicNoResults() const
{
    return !inputTag().isEmpty() && topicRows().isEmpty();
}

QString ComposerForm::audienceFootnote() const
{
    return audienceFootnoteFor(groupTagCount() > 0, groupsExist(), inputGroupTag());
}

QVariantList ComposerForm::groupRows() const
{
    return m_vm ? groupRowsFor(m_vm->groupAndTeams(), inputGroupTag()) : QVariantList();
}

QString ComposerForm::attachment() const
{
    if (m_images->count() > 0)
        return QStringLiteral("images");
    return m_videoUrl.isEmpty() ? QStringLiteral("invitation") : QStringLiteral("video");
}

void ComposerForm::setIsImageCountExceded(bool exceeded)
{
    if (m_isImageCountExceded == exceeded)
        return;
    m_isImageCountExceded = exceeded;
    emit attachmentsChanged();
}

void ComposerForm::imageCountWatch()
{
    if (m_images->count() > maxImages)
        setIsImageCountExceded(true);
    emit attachmentsChanged();
}

void ComposerForm::setVideoUrl(const QString &url)
{
    if (m_videoUrl == url)
        return;
    m_videoUrl = url;
    emit attachmentsChanged();
}

void ComposerForm::setVideoUploadSheet(bool shown)
{
    if (m_videoUploadSheet == shown)
        return;
    m_videoUploadSheet = shown;
    emit attachmentsChanged();
}

void ComposerForm::setLoadingAPI(bool loading)
{
    if (m_loadingAPI == loading)
        return;
    m_loadingAPI = loading;
    emit postStateChanged();
}

void ComposerForm::showToast(const QString &text)
{
    m_toastText = text;
    emit toastChanged();
}

void ComposerForm::toastDismissed()
{
    if (m_toastText.isEmpty())
        return;
    m_toastText.clear();
    emit toastChanged();
}

void ComposerForm::appear(bool loads)
{
    if (m_vm && loads) {
        m_vm->addTagsss();
        m_vm->getGroupsAndTeams();
    }
    limitText(m_textLimit);
    limitTag(tagLimit);
    limitGroupTag(tagLimit);
}

void ComposerForm::post()
{
    if (m_loadingAPI)
        return;
    setFlag(m_tagValidation, m_topics->tempTags().isEmpty());
    setFlag(m_groupTagValidation, m_audience->tempTags().isEmpty() && groupsExist());
    setFlag(m_textValidation, m_textInput.isEmpty());
    setIsImageCountExceded(m_images->count() > maxImages);
    if (!m_textFlag && !m_tagFlag && !m_tagValidation && !m_textValidation && !m_isImageCountExceded &&
        !m_groupTagValidation && !m_showAlert) {
        m_showAlert = true;
        emit postStateChanged();
    }
    m_inputText = ComposerLinks::extractLinks(m_textInput);
    emit flagsChanged();
}

void ComposerForm::confirm()
{
    if (m_loadingAPI || !m_vm || m_vm->isPosting())
        return;
    m_showAlert = false;
    emit postStateChanged();
    QStringList names;
    for (const Department &topic : m_topics->tempTags())
        names.append(topic.name);
    QList<qint64> groups;
    for (const GroupTeam &group : m_audience->tempTags())
        groups.append(group.id);
    setLoadingAPI(true);
    if (!m_vm->addSnippet(m_inputText, names, groups, m_images->images(), m_videoUrl))
        setLoadingAPI(false);
}

void ComposerForm::decline()
{
    if (!m_showAlert)
        return;
    m_showAlert = false;
    emit postStateChanged();
}

void ComposerForm::discard()
{
    if (m_vm)
        m_vm->emptyTopics();
    setVideoUploadSheet(false);
    if (m_share) {
        m_share->setSharedText(QString());
        m_share->setSharedUrl(std::nullopt);
        m_share->setSharedImage(std::nullopt);
        m_share->setAddSnippetSheetToggle(false);
    }
    // Last: the sheet may take this form with it as it closes.
    emit closeRequested();
}

void ComposerForm::formTapped()
{
    setVideoUploadSheet(false);
}

bool ComposerForm::escapePressed()
{
    if (m_showAlert) {
        decline();
        return true;
    }
    if (!inputTag().isEmpty()) {
        m_topics->setInputText(QString());
        return true;
    }
    if (!inputGroupTag().isEmpty()) {
        m_audience->setInputText(QString());
        return true;
    }
    // The video panel closes without adding: the handed-over link goes with it.
    if (m_videoUploadSheet) {
        setVideoUploadSheet(false);
        if (m_share)
            m_share->setSharedUrl(std::nullopt);
        return true;
    }
    if (m_loadingAPI)
        return false;
    discard();
    return true;
}

void ComposerForm::typeTopic(const QString &text)
{
    m_topics->userTyped(text);
}

void ComposerForm::typeGroup(const QString &text)
{
    m_audience->userTyped(text);
}

void ComposerForm::chooseTopic(int index)
{
    const QVariantList rows = topicRows();
    if (index < 0 || index >= rows.size())
        return;
    m_topics->setInputText(rows.at(index).toMap().value(QStringLiteral("title")).toString() +
                           ChipFieldModel::pickMarker());
}

void ComposerForm::addNewTopic()
{
    if (!m_vm || !newTopicShown())
        return;
    const QString name = newTopicName();
    m_vm->addCreatedTopic(name);
    m_topics->setInputText(name + ChipFieldModel::pickMarker());
}

void ComposerForm::chooseGroup(int index)
{
    const QVariantList rows = groupRows();
    if (index < 0 || index >= rows.size() || !composerSelectable(rows.at(index)))
        return;
    m_audience->setInputText(rows.at(index).toMap().value(QStringLiteral("title")).toString() +
                             ChipFieldModel::pickMarker());
}

bool ComposerForm::moveTopicHighlight(int step)
{
    const int count = int(topicRows().size()) + (newTopicShown() ? 1 : 0);
    if (count == 0)
        return false;
    m_topicHighlight = std::clamp(m_topicHighlight + step, 0, count - 1);
    emit topicRowsChanged();
    return true;
}

bool ComposerForm::takeTopicHighlight()
{
    if (inputTag().isEmpty() || m_topicHighlight < 0)
        return false;
    if (newTopicShown()) {
        if (m_topicHighlight == 0) {
            addNewTopic();
            return true;
        }
        chooseTopic(m_topicHighlight - 1);
        return true;
    }
    chooseTopic(m_topicHighlight);
    return true;
}

bool ComposerForm::moveGroupHighlight(int step)
{
    const QVariantList rows = groupRows();
    if (m_groupHighlight < 0)
        return false;
    for (int next = m_groupHighlight + step; next >= 0 && next < rows.size(); next += step) {
        if (composerSelectable(rows.at(next))) {
            m_groupHighlight = next;
            emit groupRowsChanged();
            break;
        }
    }
    return true;
}

bool ComposerForm::takeGroupHighlight()
{
    if (inputGroupTag().isEmpty() || m_groupHighlight < 0)
        return false;
    chooseGroup(m_groupHighlight);
    return true;
}

void ComposerForm::removeImage(qint64 imageId)
{
    m_images->remove(imageId);
    if (m_share)
        m_share->setSharedImage(std::nullopt);
}

void ComposerForm::dragStarted(qint64 imageId)
{
    m_draggingItem = imageId;
}

void ComposerForm::dropEntered(qint64 imageId)
{
    if (m_draggingItem == 0)
        return;
    m_images->move(m_images->indexOf(m_draggingItem), m_images->indexOf(imageId));
}

void ComposerForm::dropped()
{
    m_draggingItem = 0;
}

int ComposerForm::moveImageBy(qint64 imageId, int step)
{
    const int from = m_images->indexOf(imageId);
    const int to = from + step;
    if (from < 0 || !m_images->move(from, to))
        return -1;
    return to;
}

void ComposerForm::pickImages()
{
    if (m_showingImagePicker)
        return;
    m_showingImagePicker = true;
    emit attachmentsChanged();
    picker()->present(this, [this](const QStringList &files) {
        m_showingImagePicker = false;
        emit attachmentsChanged();
        imagesPicked(files);
    });
}

void ComposerForm::imagesPicked(const QStringList &files)
{
    PickedImages::load(files, m_limits, this, [this](const PickedImages::Loaded &loaded) {
        const QString name = QFileInfo(loaded.path).fileName();
        if (!loaded.refusal.isEmpty()) {
            Console::print(lcSnippet, QStringLiteral("A picked picture was refused: %1").arg(loaded.refusal));
            //% "%1 could not be added: it is not a picture, or it is too big"
            showToast(qtTrId("composerPictureRefused").arg(name));
            return;
        }
        m_images->append(loaded.image, name, loaded.thumbnail);
    });
}

void ComposerForm::deleteVideo()
{
    setVideoUrl(QString());
    if (m_share)
        m_share->setSharedUrl(std::nullopt);
}
