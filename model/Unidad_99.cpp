// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unidad_99.h"

#include "Orden_Mesas.h"
#include "Rellenar_Ceros.h"

#include <algorithm>
#include <string>

double Porcentaje(int32_t a, int32_t b)
{
    // In 64 bits: the same quotient for every figure the 32-bit product could hold, and no
    // overflow beyond them.
    const int64_t suma = int64_t{a} + b;
    if (suma == 0) {
        return 0.0;
    }
    return static_cast<double>(int64_t{a} * 100) / static_cast<double>(suma);
}

int Comparar_Geografica(const TRegistro_Geografica& a, const TRegistro_Geografica& b)
{
    return a.Clave.compare(b.Clave);
}

namespace {

// The byte-string key (state, municipality, parish), first byte most significant.
constexpr uint32_t Llave(uint8_t estado, uint8_t municipio, uint8_t parroquia)
{
    return uint32_t{estado} << 16 | uint32_t{municipio} << 8 | parroquia;
}

// The lists' binary search: bounds move to mid itself, and the last two candidates are tested
// lo first. llave_en(i) gives the key of entry i.
template <class Llave_En> int32_t Buscar(std::size_t cantidad, int64_t buscada, Llave_En llave_en)
{
    if (cantidad == 0) {
        return -1;
    }
    auto lo = int32_t{0};
    auto hi = static_cast<int32_t>(cantidad - 1);
    while (hi - lo >= 2) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int64_t llave = llave_en(mid);
        if (llave > buscada) {
            hi = mid;
        } else if (llave < buscada) {
            lo = mid;
        } else {
            return mid;
        }
    }
    if (llave_en(lo) == buscada) {
        return lo;
    }
    if (llave_en(hi) == buscada) {
        return hi;
    }
    return -1;
}

} // namespace

std::span<const TRegistro_Geografica> Unidad_99::Lista_Geografica() const
{
    if (lista_geografica_) {
        return *lista_geografica_;
    }
    return {};
}

std::span<const TRegistro_Centros> Unidad_99::Lista_Centros() const
{
    if (lista_centros_) {
        return *lista_centros_;
    }
    return {};
}

std::span<const TRegistro_Mesas> Unidad_99::Lista_Mesas() const
{
    if (lista_mesas_) {
        return *lista_mesas_;
    }
    return {};
}

// Out of line: inlined, g++ 12 takes the reset of an optional for a read of uninitialised
// memory (-Wmaybe-uninitialized) in every caller.
void Unidad_99::Liberar_Lista_Geografica()
{
    lista_geografica_.reset();
    Retirar(std::move(nombres_geografica_));
}

void Unidad_99::Liberar_Lista_Centros()
{
    lista_centros_.reset();
    Retirar(std::move(nombres_centros_));
}

void Unidad_99::Liberar_Lista_Mesas()
{
    lista_mesas_.reset();
    Retirar(std::move(nombres_mesas_));
    if (!claves_largas_.empty()) {
        // Moving a deque keeps its elements where they are, so their views stay good.
        Retirar(std::make_shared<const std::deque<std::string>>(std::move(claves_largas_)));
        claves_largas_.clear();
    }
}

void Unidad_99::Retirar(std::shared_ptr<const void> textos)
{
    if (textos && std::find(retirados_.begin(), retirados_.end(), textos) == retirados_.end()) {
        retirados_.push_back(std::move(textos));
    }
}

void Unidad_99::Ordenar_Mesas(Clave_Orden clave, bool descendente)
{
    if (lista_mesas_ && lista_mesas_->size() > 1) {
        const std::vector<uint32_t> orden = Orden_Mesas(*lista_mesas_, clave, descendente);
        Permutar(*lista_mesas_, orden);
    }
}

int32_t Unidad_99::Buscar_Centro(int32_t numero) const
{
    const auto centros = Lista_Centros();
    return Buscar(centros.size(), numero, [&](int32_t i) { return centros[i].Numero; });
}

int32_t Unidad_99::Buscar_Geografica(uint8_t estado, uint8_t municipio, uint8_t parroquia) const
{
    const auto entradas = Lista_Geografica();
    return Buscar(entradas.size(), Llave(estado, municipio, parroquia), [&](int32_t i) {
        const TRegistro_Geografica& e = entradas[i];
        return Llave(e.Estado, e.Municipio, e.Parroquia);
    });
}

void Unidad_99::Buscar_Nombres(uint8_t estado, uint8_t municipio, uint8_t parroquia,
                               std::string& nombre_estado, std::string& nombre_municipio,
                               std::string& nombre_parroquia) const
{
    nombre_estado.clear();
    nombre_municipio.clear();
    nombre_parroquia.clear();
    const int32_t indice = Buscar_Geografica(estado, municipio, parroquia);
    if (indice != -1) {
        const TRegistro_Geografica& entrada = (*lista_geografica_)[indice];
        nombre_estado = entrada.Nombre_Estado;
        nombre_municipio = entrada.Nombre_Municipio;
        nombre_parroquia = entrada.Nombre_Parroquia;
    }
}

std::string Unidad_99::Nombre_Geografico(uint8_t estado, uint8_t municipio, uint8_t parroquia) const
{
    // Keys are unique and the list is sorted by Clave, so the binary search finds the one entry
    // a scan would.
    if (!Geografica_Cargada()) {
        return {};
    }
    const int32_t indice = Buscar_Geografica(estado, municipio, parroquia);
    if (indice == -1) {
        return {};
    }
    const TRegistro_Geografica& e = (*lista_geografica_)[static_cast<std::size_t>(indice)];
    return std::string(municipio == 0   ? e.Nombre_Estado
                       : parroquia != 0 ? e.Nombre_Parroquia
                                        : e.Nombre_Municipio);
}

int32_t Unidad_99::Insertar_Municipio(uint8_t estado, uint8_t municipio, uint8_t parroquia)
{
    if (!lista_geografica_ || estado == 0 || municipio == 0 || parroquia != 0) {
        return -1;
    }
    std::vector<TRegistro_Geografica>& lista = *lista_geografica_;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].Estado == estado && lista[i].Municipio == municipio) {
            TRegistro_Geografica nueva;
            nueva.Clave = Rellenar_Ceros(estado, 2) + Rellenar_Ceros(municipio, 2) + "00";
            nueva.Estado = estado;
            nueva.Municipio = municipio;
            nueva.Nombre_Estado = lista[i].Nombre_Estado;
            nueva.Nombre_Municipio = lista[i].Nombre_Municipio;
            lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(i), std::move(nueva));
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

Unidad_99& Datos()
{
    static Unidad_99 datos;
    return datos;
}
