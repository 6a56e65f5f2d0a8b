// A witness for the tests that drive the real program on a virtual display. Loaded into it as
// a Qt plug-in (QT_PLUGIN_PATH and QT_QPA_GENERIC_PLUGINS=quantarawitness), it writes what
// the program shows to the file named by QUANTARA_WITNESS_REPORT a few times a second; the
// program itself holds no code for it. One line per visible widget with a name:
//   name  parent's name  class  x,y,w,h in its window  whole  inside  window's name  w,h  text
// whole: nothing of it is hidden by its parents or covered; inside: it lies within its window.
// Then "active" with the active window's name and "focus" with the focused widget's name.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

namespace {

QString OneLine(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString Text(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(w)) return field->text();
    return w->accessibleName();
}

class TWitness : public QObject {
public:
    explicit TWitness(QString path) : m_path(std::move(path)) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &TWitness::Write);
        timer->start(150);
    }

private:
    void Write() const {
        QString out;
        const QWidgetList widgets = QApplication::allWidgets();
        for (const QWidget* w : widgets) {
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            const QWidget* window = w->window();
            const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
            const bool whole = w->visibleRegion() == QRegion(w->rect());
            const bool inside = window->rect().contains(place);
            out += QStringLiteral("%1\t%2\t%3\t%4,%5,%6,%7\t%8\t%9\t%10\t%11,%12\t%13\n")
                       .arg(w->objectName(), w->parentWidget() ? w->parentWidget()->objectName() : QString(),
                            QString::fromLatin1(w->metaObject()->className()))
                       .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                       .arg(int(whole)).arg(int(inside))
                       .arg(window->objectName())
                       .arg(window->width()).arg(window->height())
                       .arg(OneLine(Text(w)));
        }
        const QWidget* active = QApplication::activeWindow();
        const QWidget* focus = QApplication::focusWidget();
        out += QStringLiteral("active\t%1\nfocus\t%2\n")
                   .arg(active ? active->objectName() : QString(), focus ? focus->objectName() : QString());
        QSaveFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(out.toUtf8());
            file.commit();
        }
    }

    QString m_path;
};

} // namespace

class TWitnessPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "witness.json")

public:
    QObject* create(const QString&, const QString&) override {
        const QString path = qEnvironmentVariable("QUANTARA_WITNESS_REPORT");
        return path.isEmpty() ? nullptr : new TWitness(path);
    }
};

#include "witness.moc"
