/*
 * Builds the desktop's services around one stage and joins the window's pointer to the rotation
 * service. Members are made in the order the header declares them, so a service has to stand below
 * those that its constructor uses.
 */
#include "device/desktop/DesktopPhone.h"

#include "device/desktop/PhoneWindow.h"

#include <QStandardPaths>

#include <malloc.h>

namespace tirvo {
namespace {

constexpr QSize Screen(1080, 2160);
// 262144 bytes: the C library maps blocks from this size on separately, and hands them back to the
// system when they are freed.
constexpr int LargeBlockBytes = 256 << 10;

} // namespace

DesktopPhone::DesktopPhone(const Setup& setup)
    : m_stage(Screen), m_privateStorage(setup.home, m_clock),
      m_documents(setup.home + "/Documents", m_clock),
      m_system(DesktopSystem::readFacts(QProcessEnvironment::systemEnvironment(), setup.id, Screen),
               setup.server),
      m_dialogs(m_stage, m_system, m_clock), m_web(m_stage, m_http),
      m_maps(m_stage, m_http, m_mapLocation, setup.tiles),
      m_scanner(m_stage, m_camera, QDir::current()),
      m_photos(m_stage, m_camera, m_dialogs, m_system,
               QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
    // Left to itself, the C library holds on to the memory of pictures that have been let go.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    PhoneWindow::chooseRenderer();
    m_window = std::make_unique<PhoneWindow>(m_stage,
                                             [this](QPointF place) { m_rotation.pointAt(place); });
}

// Defined here, where PhoneWindow is a complete type, as unique_ptr needs one to delete the
// window.
DesktopPhone::~DesktopPhone() = default;

void DesktopPhone::show()
{
    m_window->show();
}

} // namespace tirvo
