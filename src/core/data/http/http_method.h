/*
 * Names the four HTTP methods a request can use and declares their conversion to text.
 */
#pragma once

#include <QByteArray>

enum class HttpMethod { Get, Post, Put, Delete };

QByteArray httpMethodName(HttpMethod method);
