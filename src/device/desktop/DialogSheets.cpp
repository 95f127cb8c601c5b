/*
 * Opens the sheet that suits a request's kind and hands it to the caller, who owns it. A choice is
 * answered with the button's place in the request, counted from 1, whichever part of the sheet
 * shows it.
 */
#include "device/desktop/DialogSheets.h"

#include "device/desktop/BoxScroller.h"
#include "device/desktop/DatePicker.h"
#include "device/desktop/Overlay.h"
#include "display/Text.h"

#include <QVariant>

namespace tirvo {
namespace {

using Kind = DialogRequest::Kind;
using Style = DialogRequest::Style;
using Answered = std::function<void(const DialogAnswer&)>;

// Takes no callback and binds no taps of its own, so it gives no answer.
class ProgressDialog : public ModalSheet
{
public:
    ProgressDialog(Stage& stage, const DialogRequest& request) : ModalSheet(stage, "ProgressSheet")
    {
        m_view.text("title").setText(request.title);
        m_view.text("message").setText(request.message);
    }
};

/// An alert, an option alert or an action sheet: texts and options that scroll, above a close
/// button that stays.
class ChoiceDialog : public ModalSheet
{
public:
    ChoiceDialog(Stage& stage, const DialogRequest& request, Answered answered)
        : ModalSheet(stage, "ChoiceSheet"), m_answered(std::move(answered)),
          m_scroller(stage, m_view["scroll"])
    {
        m_view.setProperty("docked", request.kind == Kind::Sheet);
        m_view.text("title").setText(request.title);
        m_view.text("message").setText(request.message);

        const int count = int(request.buttons.size());
        // The last button becomes the close button, except in an option alert that cannot be
        // cancelled, where all are options. An alert with three buttons gets options 1 and 2 and a
        // footer answering 3; with one button, only the footer.
        const bool hasClose = count > 0 && (request.kind != Kind::Option || request.cancelable);
        for (int number = 1; number <= count - int(hasClose); ++number)
            addButton(m_view["options"], request.buttons[number - 1], number);
        if (hasClose) {
            // The footer keeps the button's label but not the style that the request gave it.
            const Style style = request.kind == Kind::Alert ? Style::Positive : Style::Cancel;
            addButton(m_view["footer"], {request.buttons.last().label, style}, count);
        }
        // A tap beside the dialog gives the same answer as the close button; without this binding
        // such a tap chooses nothing.
        if (hasClose && request.cancelable)
            answerOn(m_view["scrim"], count);
    }

private:
    void addButton(const Clip& holder, const DialogRequest::Button& button, int number)
    {
        // A button without a label gets no row, yet the others keep their numbers: if the second
        // of three options is blank, the rows answer 1 and 3.
        if (button.label.isEmpty())
            return;
        const Clip row = m_stage.make("ChoiceRow");
        // Read before the row is added, so the first row gets 0; skipped buttons leave no gap
        // here, unlike in the answers.
        row.setProperty("index", holder.childCount());
        row.setProperty("style", int(button.style));
        row.text("label").setText(button.label);
        holder.add(row);
        answerOn(row, number);
    }

    void answerOn(const Clip& clip, int number)
    {
        m_taps.bind(clip, [this, number] { close(m_answered, DialogAnswer{number}); });
    }

    Answered m_answered;
    BoxScroller m_scroller;
};

} // namespace

std::unique_ptr<NativeView> DialogSheets::open(const DialogRequest& request, Answered answered)
{
    if (request.kind == Kind::Progress)
        return std::make_unique<ProgressDialog>(m_stage, request);
    if (request.kind == Kind::Date) {
        // Today is read once, as the picker opens.
        return std::make_unique<DatePicker>(m_stage, request, m_system.facts(),
                                            m_clock.now().date(), std::move(answered));
    }
    return std::make_unique<ChoiceDialog>(m_stage, request, std::move(answered));
}

} // namespace tirvo
