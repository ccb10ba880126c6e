/*
 * Supplies the gallery with sample widgets, filled with fixed texts and values so that the
 * pictures can be compared from run to run. Small builder functions create the widgets, using
 * shared helpers to place several states side by side or below each other, and the last function
 * registers the builders under the names of their pictures. Nothing is built at registration: the
 * gallery calls a builder when it saves, and every call must return a new widget without a parent,
 * which the gallery's window then takes over.
 */
#include "gallery_entries.h"

#include "element_gallery.h"

#include "core/shared/assets/asset_bundle.h"
#include "core/shared/utils/temperature_utils.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/filled_error_button.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/image_with_opacity.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/atoms/styled_dropdown_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/atoms/text_switch.h"
#include "ui/shared/widgets/atoms/themed_drop_down_button.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/grid_layout.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"
#include "ui/shared/widgets/molecules/page_footer.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/primary_container.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>

namespace {

// Puts the widgets side by side and takes ownership of them through the layout. The stretch at the
// end takes up the spare width, so the widgets stay together on the left. Without margins, nested
// rows and columns line up at their edges.
QWidget* row(const QList<QWidget*>& children) {
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : children)
        layout->addWidget(child);
    layout->addStretch();
    return widget;
}

// Like row, but downwards and without a stretch of its own, since saveAll already puts one below
// the whole element.
QWidget* column(const QList<QWidget*>& children) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : children)
        layout->addWidget(child);
    return widget;
}

// Hands back the same widget, so that a disabled state can be written inline in a list of
// children.
QWidget* disabled(QWidget* widget) {
    widget->setEnabled(false);
    return widget;
}

// A picture made in memory, so the preview needs no image file. The gradient runs from the top
// left corner to the bottom right one, from orange to purple.
QByteArray samplePicture() {
    QImage image(254, 56, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 254, 56);
    gradient.setColorAt(0, QColor(0xE6, 0x7E, 0x22));
    gradient.setColorAt(1, QColor(0x8E, 0x44, 0xAD));
    // A new QImage starts with undefined pixels; filling the whole rectangle gives each of them a
    // value.
    painter.fillRect(image.rect(), gradient);
    // Painting must have ended before the image is saved, and the painter would otherwise stay
    // active on it until the function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into the byte array and has to be open for writing before the
    // image is saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Normal and disabled forms stand next to each other, with the error buttons in a row of their
// own.
QWidget* buttons() {
    return column({
        row({new QPushButton(QStringLiteral("Outlined")),
             disabled(new QPushButton(QStringLiteral("Disabled"))),
             new FilledButton(QStringLiteral("Filled")),
             disabled(new FilledButton(QStringLiteral("Filled disabled")))}),
        row({new FilledErrorButton(QStringLiteral("Delete")),
             new OutlinedErrorButton(QStringLiteral("Remove")),
             disabled(new OutlinedErrorButton(QStringLiteral("Remove disabled")))}),
    });
}

// The menu of a StyledDropdownButton, drawn in place instead of as a popup.
QWidget* dropdownMenu() {
    auto* menu = new QMenu;
    // A QMenu is a popup window by default. As a plain widget it can be placed by the layout, and
    // it becomes part of what the gallery grabs from its window.
    menu->setWindowFlags(Qt::Widget);
    menu->addAction(QStringLiteral("Export as CSV"));
    menu->addAction(QStringLiteral("Export as PDF"));
    menu->addAction(QStringLiteral("Not available"))->setEnabled(false);
    // Makes the second entry, "Export as PDF", the active one, so the highlight is drawn without a
    // mouse over it.
    menu->setActiveAction(menu->actions().at(1));
    return menu;
}

QWidget* styledButtons() {
    // The callback leaves its menu empty, because the gallery does not open it; dropdownMenu draws
    // a filled menu separately.
    auto* dropdown = new StyledDropdownButton(QStringLiteral("Export"), [](QMenu&) {});
    return row({new StyledOutlinedIconButton(QStringLiteral("Upload")), dropdown,
                disabled(new StyledOutlinedIconButton(QStringLiteral("Disabled")))});
}

QWidget* textInputs() {
    // Each field after the first tries one option, named in the braces; the options not named keep
    // their defaults. The last field gets no text, so it is drawn in its empty state.
    auto* filled = new TextInput(QStringLiteral("User name"), QStringLiteral("Name"));
    filled->setText(QStringLiteral("chef.anna"));
    auto* password =
        new TextInput(QStringLiteral("Password"), {}, TextInput::Options{.obscure = true});
    password->setText(QStringLiteral("secret"));
    auto* limited = new TextInput(QStringLiteral("Revision"), QStringLiteral("At most 12"),
                                  TextInput::Options{.maxLength = 12});
    // Six characters, well within the limit of 12, so the text is not cut.
    limited->setText(QStringLiteral("Spring"));
    auto* readOnly =
        new TextInput(QStringLiteral("Read only"), {}, TextInput::Options{.readOnly = true});
    readOnly->setText(QStringLiteral("fixed"));
    auto* empty = new TextInput(QStringLiteral("Number"), QStringLiteral("Digits only"),
                                TextInput::Options{.digitsOnly = true});
    return column({filled, password, limited, readOnly, empty});
}

QWidget* dropdowns() {
    const QVariantList names{QStringLiteral("First store"), QStringLiteral("Second store")};
    // The names are plain strings without ids, so the first function gives the position as the id
    // and the second gives the text to show.
    auto* input = new DropdownInput(
        names, 1, [](const QVariant&, int position) { return std::optional<qint64>(position); },
        [](const QVariant& item) { return item.toString(); });
    QVariantList presets;
    // The temperatures are integers and are wrapped one by one, since the dropdown takes a list of
    // variants and turns each into text with its own function.
    for (int value : TemperatureUtils::getListOfTemperatures(0))
        presets.append(value);
    // The function writes 200 as "200" only; the unit is passed separately.
    auto* themed = new ThemedDropDownButton(
        presets, 200, [](const QVariant& item) { return item.toString(); }, std::nullopt,
        QStringLiteral("°C"));
    return column({new FormControl(QStringLiteral("Store"), input), themed});
}

QWidget* thumbnail() {
    // The first byte of the colour is its alpha, here 0xFF, so the yellow is opaque.
    // QColor::fromRgba keeps that byte, whereas the QColor constructor for such a number ignores
    // it.
    auto* content =
        new ThumbnailContent(QStringLiteral("12"), QStringLiteral("Roast chicken wings"),
                             QColor::fromRgba(0xFFFFEB3B), QMargins(8, 0, 8, 0));
    auto* background = new ImageWithOpacity(samplePicture(), 0.6);
    return new ThumbnailPreview(QStringLiteral("Preview"), background, content,
                                ThumbnailPreview::titleSize);
}

// One tile starts open and one closed. The body of the second says "hidden", so that text in the
// picture would show that the closed state does not work.
QWidget* expansionTiles() {
    auto* open = new ControlledExpansionTile(true, new QLabel(QStringLiteral("Title editor")),
                                             new QLabel(QStringLiteral("The body of the panel")));
    auto* closed = new ControlledExpansionTile(false, new QLabel(QStringLiteral("Oven preview")),
                                               new QLabel(QStringLiteral("hidden")));
    return column({open, closed});
}

QWidget* header() {
    // Inside this function the variable hides the function of the same name.
    auto* header =
        new PageHeader(QStringLiteral("Recipe Create / Edit"), QStringLiteral("Home / Recipes"));
    header->showLock(true);
    header->addAction(new QPushButton(QStringLiteral("Download")));
    header->addAction(new FilledButton(QStringLiteral("Save")));
    return header;
}

QWidget* footer() {
    return new PageFooter(
        {new QPushButton(QStringLiteral("Cancel")), new FilledButton(QStringLiteral("Send"))});
}

// Both forms get the same label and button, so the two pictures differ only by the scaffold and
// the window around it.
QWidget* scaffold(bool mobile) {
    auto* text = new QLabel(QStringLiteral("Page content on the surface colour"));
    if (mobile)
        return new MobileScaffold({text, new NavigationButton(QStringLiteral("Support"))});
    return new DesktopScaffold({text, new NavigationButton(QStringLiteral("Support"))});
}

QWidget* grid() {
    const QList<int> items{1, 2, 3, 4, 5, 6, 7};
    return new GridLayout(3, items,
                          std::function<QWidget*(const QList<int>&)>([](const QList<int>& run) {
                              // Works for a run of any length, and the stretch in row keeps the
                              // buttons of a short run on the left. With runs of up to three, for
                              // instance, seven items end in a run of one.
                              QList<QWidget*> cells;
                              for (int item : run)
                                  cells.append(new QPushButton(QString::number(item)));
                              return row(cells);
                          }));
}

QWidget* icons() {
    using Glyph = AppIcons::Glyph;
    QList<QWidget*> labels;
    // The glyphs are listed by hand, so a new one appears in the picture only after it is added
    // here.
    for (const Glyph glyph :
         {Glyph::LockOpen, Glyph::LockClosed, Glyph::ChevronRight, Glyph::ExpandMore,
          Glyph::ExpandLess, Glyph::ArrowDropDown, Glyph::Folder, Glyph::Add, Glyph::Remove,
          Glyph::ChevronLeft, Glyph::AddCircle, Glyph::Language, Glyph::Info, Glyph::Account,
          Glyph::Menu, Glyph::MoreHorizontal, Glyph::Close}) {
        auto* label = new QLabel;
        label->setPixmap(AppIcons::pixmap(glyph, QColor::fromRgba(0xFF00B7F1), 48, 1.0));
        labels.append(label);
    }
    return row(labels);
}

} // namespace

// A name becomes the file name of the picture and must therefore be unique: a second entry of the
// same name would overwrite the first one's file. Hence the desktop and mobile endings where one
// builder is registered twice.
void addGalleryEntries(ElementGallery& gallery) {
    const QSize mobile = ElementGallery::mobileWindow;
    gallery.add(QStringLiteral("icons"), icons);
    gallery.add(QStringLiteral("buttons"), buttons);
    gallery.add(QStringLiteral("styled_buttons_desktop"), styledButtons);
    // The same builder can serve two entries because it makes new widgets on each call; a finished
    // widget could not be shared, as it is deleted with its window.
    gallery.add(QStringLiteral("styled_buttons_mobile"), styledButtons, mobile);
    gallery.add(QStringLiteral("dropdown_menu"), dropdownMenu);
    gallery.add(QStringLiteral("navigation_button"),
                [] { return new NavigationButton(QStringLiteral("Oven Settings")); });
    // The last argument is 0 for one switch and 1 for the other, so both positions are drawn.
    gallery.add(QStringLiteral("text_switch"), [] {
        return column({new TextSwitch(QStringLiteral("Off"), QStringLiteral("On"), 0),
                       new TextSwitch(QStringLiteral("°C"), QStringLiteral("°F"), 1)});
    });
    gallery.add(QStringLiteral("text_inputs"), textInputs);
    gallery.add(QStringLiteral("dropdowns"), dropdowns);
    gallery.add(QStringLiteral("color_input"), [] {
        return column({new ColorInput(QStringLiteral("Colour"), QStringLiteral("Teal"), false),
                       new ColorInput(QStringLiteral("Disabled"), QStringLiteral("Red"), true),
                       new ColorInput(QStringLiteral("Unknown"), QStringLiteral("Pink"), false)});
    });
    gallery.add(QStringLiteral("slider_input"), [] {
        return column({new SliderInput(QStringLiteral("Transparency"), 0, 100, 60, 5, false),
                       new SliderInput(QStringLiteral("Zoom"), 10, 200, 29, 10, true)});
    });
    gallery.add(QStringLiteral("file_path_input"), [] {
        return column({new FilePathInput(QStringLiteral("Menu file"), false,
                                         QStringLiteral("C:/Users/chef/Documents/menu.kmv")),
                       new FilePathInput(QStringLiteral("Disabled"), true, std::nullopt)});
    });
    gallery.add(QStringLiteral("thumbnail_preview"), thumbnail);
    gallery.add(QStringLiteral("image_button"), [] {
        auto* button = new ImageButton(
            AssetBundle::path(QStringLiteral("assets/images/home_1.jpg")),
            QStringLiteral("Recipes"), QStringLiteral("Create and edit cooking programs."));
        // The fixed size keeps the layout from stretching the button over the width of the window,
        // which leaves 800 - 2 * 16 = 768 pixels between the margins.
        button->setFixedSize(360, 220);
        return button;
    });
    gallery.add(QStringLiteral("primary_container"), [] {
        return new PrimaryContainer(new QLabel(QStringLiteral("Child element")),
                                    QStringLiteral("Titled panel"));
    });
    gallery.add(QStringLiteral("controlled_expansion_tile"), expansionTiles);
    gallery.add(QStringLiteral("page_header"), header);
    gallery.add(QStringLiteral("page_footer_desktop"), footer);
    // The mobile window leaves 420 - 2 * 16 = 388 pixels between the margins, against 768 on the
    // desktop, so the same footer is tried in about half the width.
    gallery.add(QStringLiteral("page_footer_mobile"), footer, mobile);
    // A factory takes no arguments, so a lambda supplies the flag.
    gallery.add(QStringLiteral("desktop_scaffold"), [] { return scaffold(false); });
    gallery.add(
        QStringLiteral("mobile_scaffold"), [] { return scaffold(true); }, mobile);
    gallery.add(QStringLiteral("grid_layout"), grid);
}
