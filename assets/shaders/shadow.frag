// Turns a sprite into its own shadow, which deepens over the effect's time.
// u_algorithm: 0 a sharp translucent shadow; 1 a soft-edged one; 2 a solid silhouette.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_local;
varying vec4 v_toSheet;
varying float v_progress;

// The sprite's colour at a place in it; beyond its edges lie other frames, which must not show.
vec4 spriteAt(vec2 place) {
    vec2 inside = step(0.0, place) * step(place, vec2(1.0));
    return texture2D(u_texture, v_toSheet.xy + place * v_toSheet.zw) * inside.x * inside.y;
}

float softCover() {
    const float stride = 0.015;
    float sum = 0.0;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            sum += spriteAt(v_local + vec2(x, y) * stride).a;
    return sum / 25.0;
}

void main() {
    float cover = u_algorithm == 1 ? softCover() : texture2D(u_texture, v_texCoord).a;
    float depth = (u_algorithm == 2 ? 1.0 : 0.55) * mix(0.7, 1.0, v_progress);
    gl_FragColor = vec4(0.0, 0.0, 0.0, cover * depth * v_color.a);
}
